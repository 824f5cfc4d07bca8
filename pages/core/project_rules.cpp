/*
 * Moves a project's address, editor and numbering data between the CProjekt fields, the settings,
 * the database tables and two outside libraries. Nothing is kept here between calls: lasting state
 * sits in the settings sections [Bearbeiter] and [Projekt], in the tables and in the project
 * itself. Library calls follow one pattern: look up the export, fill zeroed fixed-size buffers,
 * pass raw pointers, read the texts back. An address bound for the table is first gathered into a
 * CNeueAdresse and then appended as a new record.
 */
#include "pages/core/project_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "document/project.h"
#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "platform/dynlib/dynlib.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace pages {

namespace {

constexpr double kKeineHoehe = -99.0;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A zero-filled buffer of `N` bytes for an outside library; a text copied in is cut to N - 1.
template <std::size_t N>
struct CPuffer {
  std::array<char, N> b{};
  void Setze(const std::string& text) {
    // Clearing first removes the tail of a longer earlier text and keeps the last byte 0: with N =
    // 256, a text of 300 bytes is copied as 255 bytes plus the terminator.
    b.fill('\0');
    std::memcpy(b.data(), text.data(), std::min(text.size(), N - 1));
  }
  // The text after the call: the last byte is set to 0 first, whatever the library wrote.
  std::string Text() {
    b[N - 1] = '\0';
    return std::string(b.data());
  }
};

using CAdressPuffer = std::array<CPuffer<kAdressPuffer>, kAdressPufferAnzahl>;
using FnAdresse = int(char*, char*, char*, char*, char*, char*, char*, char*, char*, char*, char*, char*, char*, char*,
                      char*);
using FnBsm = int(const char*, const char*, const char*, char*);

// The array index is the parameter position of the export, so the slot numbers in HoleAdresse and
// GebeAdresse are part of the library's interface. Reordering them would swap fields without a
// compile error.
int Rufe(FnAdresse* fn, CAdressPuffer& p) {
  return fn(p[0].b.data(), p[1].b.data(), p[2].b.data(), p[3].b.data(), p[4].b.data(), p[5].b.data(), p[6].b.data(),
            p[7].b.data(), p[8].b.data(), p[9].b.data(), p[10].b.data(), p[11].b.data(), p[12].b.data(), p[13].b.data(),
            p[14].b.data());
}

}  // namespace

std::vector<std::string> OrteZurPlz(CTabPlzOrt& orte, const std::string& plz) {
  std::vector<std::string> liste;
  // The walk moves the table's current record. Duplicates are kept, so two records with the same
  // place give two entries.
  for (bool da = orte.SeekPlz(plz); da; da = orte.NextPlz(plz)) liste.push_back(orte.m_ORT.Text());
  return liste;
}

double HoeheZurPlz(CTabPlzOrt& orte, const std::string& plz, const std::string& ort) {
  // The first record with this place wins. The comparison is exact, including case, so `ort`
  // should be a text as OrteZurPlz lists it.
  for (bool da = orte.SeekPlz(plz); da; da = orte.NextPlz(plz))
    if (orte.m_ORT.Text() == ort) return orte.m_GEOH.Double();
  return kKeineHoehe;
}

std::vector<std::string> LiesBearbeiter() {
  std::vector<std::string> liste;
  for (int i = 0;; ++i) {
    // The keys must run without a gap: with "0", "1" and "3" filled, the read of "2" is empty and
    // the list ends with two names.
    std::string name = plat::GetProfileString("Bearbeiter", std::to_string(i), "");
    if (name.empty()) break;
    liste.push_back(std::move(name));
  }
  return liste;
}

void MerkeBearbeiter(const std::string& bearbeiter) {
  if (bearbeiter.empty()) return;
  std::vector<std::string> liste = LiesBearbeiter();
  const bool bekannt =
      std::any_of(liste.begin(), liste.end(), [&](const std::string& n) { return Klein(n) == Klein(bearbeiter); });
  // A known editor skips the rewrite, so the list keeps the spelling it was first stored with.
  if (!bekannt) {
    liste.push_back(bearbeiter);
    std::sort(liste.begin(), liste.end(),
              [](const std::string& a, const std::string& b) { return Klein(a) < Klein(b); });
    // Sorting can shift the entries behind the new one, so they are all rewritten: "Huber" added
    // to "Adam", "Maier" takes key "1" and moves "Maier" to "2". The list grows by one here, so no
    // old key is left over at its end.
    for (std::size_t i = 0; i < liste.size(); ++i)
      plat::WriteProfileString("Bearbeiter", std::to_string(i).c_str(), liste[i].c_str());
  }
  // This also runs for a known editor, because BeginneProjekt proposes this name for the next
  // project.
  plat::WriteProfileString("Bearbeiter", "Letzter", bearbeiter.c_str());
}

void BeginneProjekt(CProjekt& p, int tag, int monat, int jahr) {
  // Filled in before the date check, so a project that already has a date still gets an editor if
  // it has none.
  if (p.m_Bearbeiter.m_strWert.empty()) p.m_Bearbeiter.m_strWert = plat::GetProfileString("Bearbeiter", "Letzter", "");
  // The date marks a project as already begun. Returning here keeps a second call from using up
  // another running number.
  if (!p.m_Datum.m_strWert.empty()) return;
  p.m_Datum.m_strWert = plat::Format("%02d.%02d.%04d", tag, monat, jahr);
  if (plat::GetProfileInt("Projekt", "Nr", 0) == 0) return;
  // "LfdNr" holds the last number given out: a missing entry reads as 0 and gives 1, a stored 41
  // gives 42. It is written back at once, so the number is used up whether or not the project is
  // kept.
  const int nummer = plat::GetProfileInt("Projekt", "LfdNr", 0) + 1;
  plat::WriteProfileInt("Projekt", "LfdNr", nummer);
  p.m_Nummer.m_strWert = std::to_string(nummer);
}

// Empty recipient fields are copied too and clear their counterparts at the site.
void KopiereNachStandort(CProjekt& p) {
  p.m_SName1.m_strWert = p.m_EName1.m_strWert;
  p.m_SName2.m_strWert = p.m_EName2.m_strWert;
  p.m_SStrasse.m_strWert = p.m_EStrasse.m_strWert;
  p.m_SOrt.m_strWert = p.m_EOrt.m_strWert;
  p.m_SPlz.m_strWert = p.m_EPlz.m_strWert;
}

void KopiereNachEmpfaenger(CProjekt& p) {
  p.m_EName1.m_strWert = p.m_SName1.m_strWert;
  p.m_EName2.m_strWert = p.m_SName2.m_strWert;
  p.m_EStrasse.m_strWert = p.m_SStrasse.m_strWert;
  p.m_EOrt.m_strWert = p.m_SOrt.m_strWert;
  p.m_EPlz.m_strWert = p.m_SPlz.m_strWert;
}

CNeueAdresse EmpfaengerAdresse(const CProjekt& p) {
  // The values are matched by position to the members of CNeueAdresse, where the place comes
  // before the postcode. The library slots have them the other way round.
  return {p.m_EName1.m_strWert, p.m_EName2.m_strWert,    p.m_EStrasse.m_strWert, p.m_EOrt.m_strWert,
          p.m_EPlz.m_strWert,   p.m_EAnsprech.m_strWert, p.m_ETelefon.m_strWert, p.m_EFax.m_strWert,
          p.m_EHandy.m_strWert, p.m_EEmail.m_strWert};
}

CNeueAdresse StandortAdresse(const CProjekt& p) {
  // The members not set below stay empty strings, so a site address carries no contact data.
  CNeueAdresse a;
  a.name1 = p.m_SName1.m_strWert;
  a.name2 = p.m_SName2.m_strWert;
  a.strasse = p.m_SStrasse.m_strWert;
  a.ort = p.m_SOrt.m_strWert;
  a.plz = p.m_SPlz.m_strWert;
  return a;
}

bool SpeichereAdresse(CTabAdresse& tab, const CNeueAdresse& a) {
  // The open check comes first, so nothing is appended to a closed table. The assignments below
  // fill the record AppendBlank has just added.
  if (!tab.IsOpen() || tab.AppendBlank() != 0) return false;
  tab.m_NAME1.Assign(a.name1);
  tab.m_NAME2.Assign(a.name2);
  tab.m_STRASSE.Assign(a.strasse);
  tab.m_ORT.Assign(a.ort);
  tab.m_PLZ.Assign(a.plz);
  tab.m_ANSPRECH.Assign(a.ansprech);
  tab.m_TELEFON.Assign(a.telefon);
  tab.m_TELEFAX.Assign(a.fax);
  tab.m_HANDY.Assign(a.handy);
  tab.m_EMAIL.Assign(a.email);
  tab.m_NAME1_SOUN.Assign(CDatenbank::NamePhoneticKey(a.name1));
  return tab.Flush() == 0;
}

std::optional<CAdressZiel> HoleAdresse(plat::DynLib& lib, CProjekt& p) {
  auto* fn = lib.Function<FnAdresse>("GetAdresse");
  if (fn == nullptr) return std::nullopt;
  CAdressPuffer b;
  // Slot 0 works both ways: "1" goes in, and the library's answer in it is read as the mode below.
  // The int result of the call is not used.
  b[0].Setze("1");
  b[1].Setze(p.m_KundenNr.m_strWert);
  Rufe(fn, b);
  const int modus = std::atoi(b[0].Text().c_str());
  // Returning before the first assignment leaves the project unchanged on a cancel.
  if (modus == -1) return CAdressZiel::Abbruch;
  if (modus == 0) {
    p.m_KundenNr.m_strWert = b[1].Text();
    p.m_Anrede.m_strWert = b[3].Text();
    p.m_EName1.m_strWert = b[4].Text();
    p.m_EName2.m_strWert = b[5].Text();
    p.m_EStrasse.m_strWert = b[6].Text();
    p.m_EPlz.m_strWert = b[7].Text();
    p.m_EOrt.m_strWert = b[8].Text();
    p.m_ETelefon.m_strWert = b[9].Text();
    p.m_EFax.m_strWert = b[10].Text();
    p.m_EHandy.m_strWert = b[11].Text();
    p.m_EEmail.m_strWert = b[12].Text();
    p.m_EWeb.m_strWert = b[13].Text();
    p.m_EAnsprech.m_strWert = b[14].Text();
    return CAdressZiel::Empfaenger;
  }
  // Any mode other than -1 and 0 lands here. Just slots 4 to 8 are taken, so a customer number or
  // contact data in the answer is dropped.
  p.m_SName1.m_strWert = b[4].Text();
  p.m_SName2.m_strWert = b[5].Text();
  p.m_SStrasse.m_strWert = b[6].Text();
  p.m_SPlz.m_strWert = b[7].Text();
  p.m_SOrt.m_strWert = b[8].Text();
  return CAdressZiel::Standort;
}

bool GebeAdresse(plat::DynLib& lib, CProjekt& p) {
  auto* fn = lib.Function<FnAdresse>("SetAdresse");
  if (fn == nullptr) return false;
  CAdressPuffer b;
  // The order is the slot layout that HoleAdresse reads back, with slot 2 passed empty. A value
  // inserted in the middle would shift all later ones.
  const std::string werte[kAdressPufferAnzahl] = {
      "1",
      p.m_KundenNr.m_strWert,
      "",
      p.m_Anrede.m_strWert,
      p.m_EName1.m_strWert,
      p.m_EName2.m_strWert,
      p.m_EStrasse.m_strWert,
      p.m_EPlz.m_strWert,
      p.m_EOrt.m_strWert,
      p.m_ETelefon.m_strWert,
      p.m_EFax.m_strWert,
      p.m_EHandy.m_strWert,
      p.m_EEmail.m_strWert,
      p.m_EWeb.m_strWert,
      p.m_EAnsprech.m_strWert,
  };
  for (std::size_t i = 0; i < kAdressPufferAnzahl; ++i) b[i].Setze(werte[i]);
  Rufe(fn, b);
  // The slot went in with the project's own number, so a library that leaves it alone returns that
  // number, cut to 255 bytes if longer. An emptied slot clears the number.
  p.m_KundenNr.m_strWert = b[1].Text();
  return true;
}

std::optional<std::string> SucheBezirksschornsteinfeger(plat::DynLib& lib, const CProjekt& p) {
  auto* fn = lib.Function<FnBsm>("GetAdresseBSM");
  if (fn == nullptr) return std::nullopt;
  // One decision covers all three fields, so a site postcode is not mixed with a recipient street.
  // A missing site place does not count: the site is still used, with an empty place.
  const bool standort = !p.m_SPlz.m_strWert.empty() && !p.m_SStrasse.m_strWert.empty();
  CPuffer<kAdressPuffer> plz, ort, strasse;
  plz.Setze(standort ? p.m_SPlz.m_strWert : p.m_EPlz.m_strWert);
  ort.Setze(standort ? p.m_SOrt.m_strWert : p.m_EOrt.m_strWert);
  strasse.Setze(standort ? p.m_SStrasse.m_strWert : p.m_EStrasse.m_strWert);
  // The buffer starts zeroed, so a library that writes nothing gives an empty text, which callers
  // can tell from the empty optional of a missing export.
  CPuffer<kBsmPuffer> ergebnis;
  fn(plz.b.data(), ort.b.data(), strasse.b.data(), ergebnis.b.data());
  return ergebnis.Text();
}

}  // namespace pages
