/*
 * Parses a semicolon-separated discount text into group slots and copies a recipient from the
 * address table into the project. LoadRabatte fetches the text and hands it to RabatteLesen, which
 * stores each line's combined discount through RabattgruppeSetzen. LoadKunde opens the address
 * table, looks for the customer in two ways, copies the record the table stands on and closes the
 * table again.
 */
#include "tender/model/customer_discounts.h"

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/articledb/article_tables.h"
#include "tender/articledb/tender_database.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace {

// Gives one part more than there are separators, and a single empty part for empty text, so the
// first element can be read without a check. The parts are views and stay valid only as long as
// `text`.
std::vector<std::string_view> Teilen(std::string_view text, char trenner) {
  std::vector<std::string_view> teile;
  std::size_t start = 0;
  while (true) {
    const std::size_t p = text.find(trenner, start);
    teile.push_back(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return teile;
}

// A carriage return is removed at the end only, which copes with lines ending in CR LF after the
// split at the line feed.
std::string_view Getrimmt(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The slot of an article group; 0 for a group without one.
int Slot(int gruppe) {
  switch (gruppe) {
    case 11:
    case 13:
    // Groups 11, 13 and 22 share slot 11, so the one stored last replaces the others.
    case 22: return 11;
    case 10:
    case 12:
    case 24:
    case 27:
    case 29:
    case 31:
    case 36:
    case 39:
    case 42:
    case 43:
    case 45:
    case 77:
    case 84:
    case 85:
    case 88:
    case 90: return gruppe;
    default: return 0;
  }
}

}  // namespace

namespace velk {

void RabattgruppeSetzen(CRabattGruppen& rabatte, int gruppe, double d) {
  if (const int s = Slot(gruppe)) rabatte.slot[s] = d;
}

void RabatteLesen(std::string_view text, const std::string& kundenNr, CRabattGruppen& rabatte) {
  for (std::string_view zeile : Teilen(text, '\n')) {
    // Blank lines are skipped before the customer check; otherwise an empty line would end the
    // reading.
    if (Getrimmt(zeile).empty()) continue;
    const auto felder = Teilen(zeile, ';');
    const std::string_view kunde = Getrimmt(felder[0]);
    // A line without a group field counts as group 0, which has no slot.
    const int gruppe = felder.size() > 1 ? static_cast<int>(plat::AtoI(Getrimmt(felder[1]))) : 0;
    if (kunde != Getrimmt(kundenNr) || gruppe > 500) break;
    double d = 0.0;
    // Discounts start at the fifth field; the list ends at the first empty or zero field.
    for (std::size_t i = 4; i < felder.size(); ++i) {
      std::string feld(Getrimmt(felder[i]));
      if (feld.empty()) break;
      // A decimal comma becomes a point before AtoF, so "2,5" reads as 2.5.
      for (char& c : feld)
        if (c == ',') c = '.';
      const double dn = plat::AtoF(feld);
      if (dn == 0.0) break;
      // Each discount applies to what the earlier ones left: 10 and 5 give 10 + 5 x 0.9 = 14.5.
      d = d + dn * (1.0 - d / 100.0);
    }
    RabattgruppeSetzen(rabatte, gruppe, d);
  }
}

void LoadRabatte(const CVELKDoc& doc, CRabattGruppen& rabatte) {
  const CVELKApp* app = doc.App();
  const std::string ordner = app ? app->GetTempPathA() : std::string();
  if (ordner.empty()) return;  // no private folder: never read a shared one
  std::string text;
  if (!plat::ReadFile(ordner + "RABATT.VELK", text)) return;
  RabatteLesen(text, doc.Projekt.EKdNr.m_strWert, rabatte);
}

void LoadKunde(CVELKDoc& doc, CVELKDatenbank& db, const std::string& kundenNr) {
  if (kundenNr.empty()) return;
  std::string schluessel = kundenNr;
  // Shorter numbers are padded with blanks on the left to the key width: "4711" gets six blanks in
  // front.
  if (schluessel.size() < 10) schluessel.insert(0, 10 - schluessel.size(), ' ');
  if (!db.OpenAdresse(true) || !db.m_pAdresse) {
    db.OpenAdresse(false);
    return;
  }
  CTabVelkAdresse& t = *db.m_pAdresse;
  // The seek runs on the table's first tag; only a key equal to the whole number counts.
  t.SelectTag("");
  bool gefunden = t.Seek(schluessel) == plat::dbase::kSuccess && t.m_MATCH.Text() == schluessel;
  // A number of blanks only is kept out of this search, as it would match the first record with an
  // empty number column.
  if (!gefunden && t.m_KUNDENNR.IsBound() && !Getrimmt(kundenNr).empty()) {
    // The address book of this program keeps the number in its own column as well.
    const std::string nr(Getrimmt(kundenNr));
    for (int rc = t.Top(); rc == plat::dbase::kSuccess; rc = t.Skip(1)) {
      gefunden = std::string(Getrimmt(Str4ToCString(t.m_KUNDENNR))) == nr;
      // Stopping here leaves the table on the matching record, which the copying below reads.
      if (gefunden) break;
    }
  }
  if (gefunden) {
    velk::CProjekt& p = doc.Projekt;
    p.EName1.m_strWert = Str4ToCString(t.m_NAME1);
    p.EName2.m_strWert = Str4ToCString(t.m_NAME2);
    p.EStrasse.m_strWert = Str4ToCString(t.m_STRASSE);
    p.EPlz.m_strWert = Str4ToCString(t.m_PLZ);
    p.EOrt.m_strWert = Str4ToCString(t.m_ORT);
    p.ETel.m_strWert = Str4ToCString(t.m_TELEFON);
    p.EFax.m_strWert = Str4ToCString(t.m_TELEFAX);
    p.EEmail.m_strWert = Str4ToCString(t.m_EMAIL);
    p.EUrl.m_strWert = Str4ToCString(t.m_URL);
    p.ERabattgruppe.m_strWert = t.m_DUMMY.MemoText();
  }
  // The fields must be copied before this call; without a match the project keeps its recipient.
  db.OpenAdresse(false);
}

}  // namespace velk

void CVELKDoc::LoadKunde(const std::string& kundenNr) {
  if (CVELKApp* app = m_pApp; app && app->m_pVelkDatenbank) velk::LoadKunde(*this, *app->m_pVelkDatenbank, kundenNr);
}
