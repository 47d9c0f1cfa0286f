/*
 * Starts a monitoring record with one date used for all three.
 */
#include "monrec.h"

MonRec::MonRec(int productId, const QDateTime &date)
    : m_productId(productId), m_startDate(date), m_endDate(date), m_created(date)
{
}
