/*
 * Reads and writes a system's tender texts through the table's current record, which is why both
 * functions seek the system before touching a field.
 */
#include "tender/ui/core/tender_text.h"

#include "platform/dbase/dbase.h"
#include "tender/articledb/article_tables.h"

namespace velk {

AusschreibungSpeichern SpeichereAusschreibung(CSYSTEMS* systeme, int sysNr, bool kurz, const std::string& text) {
  if (systeme == nullptr || !systeme->SeekSysNr(sysNr)) return AusschreibungSpeichern::KeinSatz;
  (kurz ? systeme->m_AUS_KURZ : systeme->m_AUS_LANG) = text;
  // The assignment above only changes the field; the result of Flush decides whether the text
  // counts as stored.
  return systeme->Flush() == plat::dbase::kSuccess ? AusschreibungSpeichern::Gespeichert
                                                   : AusschreibungSpeichern::Fehler;
}

bool LadeAusschreibung(CSYSTEMS* systeme, int sysNr, bool kurz, std::string& text) {
  if (systeme == nullptr || !systeme->SeekSysNr(sysNr)) return false;
  text = (kurz ? systeme->m_AUS_KURZ : systeme->m_AUS_LANG).MemoText();
  return true;
}

}  // namespace velk
