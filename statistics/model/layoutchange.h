#pragma once

#include <QString>

// Whether the sign records in another layout than the one its database last stored. A sign
// may keep its days or empty them when its layout changes: MemoryEmptied tells which. Only
// a sign that emptied its memory starts a new period of its recording; one that kept it goes
// on being compared with what was stored.
class LayoutChange
{
public:
    enum class Verdict {
        Unchanged,  // the sign records in the stored layout
        FirstNoted, // no layout stored yet (a database from before they were kept)
        Changed,    // another layout: whether the sign kept its memory is MemoryEmptied's to say
    };

    struct Facts
    {
        QString storedLayout; // of the last stored read; empty when none is kept
        QString signLayout;   // as the sign says it now
    };

    static Verdict verdict(const Facts &facts);
};
