#pragma once

#include <QString>

class QLedMatrix;

// The directive of one message for the sign's own message display: the number as at least
// two digits, "-", then one word of four upper-case hexadecimal digits per column from the
// left, bit i set when the LED of row i is lit (row 0, the top, is the least significant).
QString displayDirective(int number, const QLedMatrix *matrix);
