#include "link/session/packetcodec.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

// Building and stream-decoding the frames of the bridge session: a 1024-byte write is the
// largest single data packet the port manager sends.
static void BM_BuildFrame(benchmark::State &state)
{
    PacketCodec codec;
    const QByteArray payload(int(state.range(0)), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(codec.build(payload, 0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildFrame)->Arg(6)->Arg(60)->Arg(1024)->Arg(4090);

static void BM_FeedStream(benchmark::State &state)
{
    PacketCodec builder;
    QByteArray stream;
    for (int i = 0; i < 100; ++i)
        stream += builder.build(QByteArray(int(state.range(0)), char(i)), 0);
    const int chunk = 512;
    for (auto _ : state) {
        PacketCodec decoder;
        int frames = 0;
        for (int i = 0; i < stream.size(); i += chunk)
            frames += decoder.feed(stream.mid(i, chunk)).size();
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_FeedStream)->Arg(6)->Arg(60)->Arg(1024);

BENCHMARK_MAIN();
