#pragma once

#include "simulatedsign.h"

#include <QByteArray>
#include <QList>
#include <QPair>

// Answers to every command that reading all parameters and sending all parameters use, for
// a V4 sign (firmware 450) and a V5 sign (511), on top of SimulatedSign's default rules:
//
//   SimulatedSign sign(SimulatedSign::V4);
//   SimulatedSignRules::load(sign, SimulatedSign::V4);
//   SimulatedSignRules::setRevision(sign, 211);   // an older firmware answering the same
//
// The displays are the maker's own (the display fault, flash and intermediate-speed commands
// apply), the radar antenna is present with a non-zero gain, every set command is accepted.
// Prefix rules end with '*', as in SimulatedSign::defaultRules.
namespace SimulatedSignRules {

QList<QPair<QByteArray, QByteArray>> parameterRules(SimulatedSign::Model model);
void load(SimulatedSign &sign, SimulatedSign::Model model);
// The identification answer of another firmware revision (the V4 answers fit 100 to 499).
void setRevision(SimulatedSign &sign, int revision);
// Power-monitoring days of a V5 sign: PSTAT-LIST lists them (by default it lists none) and
// PSTAT-READ answers each with a valid day summary and its six-minute samples.
void setEnergyDays(SimulatedSign &sign, const QList<QDate> &days);

} // namespace SimulatedSignRules
