// Placeholders in the tender's texts (remark, footer, letters): "@PRJNR@", "@DATUM@" ... are
// replaced by the document's values.
//
// The text is scanned once from front to back; a replacement is never scanned again, so a project
// text that came from outside and happens to contain "@...@" stays as it is. Placeholders are
// matched without regard to ASCII letter case; everything else is copied unchanged.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "tender/model/tender_document.h"
#include "tender/model/user_data.h"

namespace {

const char* const kDamenUndHerren = "Sehr geehrte Damen und Herren";

bool GleichOhneFall(std::string_view text, std::size_t pos, std::string_view muster) {
  if (text.size() - pos < muster.size()) return false;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    char a = text[pos + i], b = muster[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

std::string Text(const CWDouble& wert) {
  CWDouble kopie = wert;
  return kopie.GetText();
}

std::string AnwenderBlock() {
  const velk::AnwenderDaten a = velk::LeseAnwenderDaten();
  std::string s;
  for (const std::string* zeile : {&a.Name1, &a.Name2, &a.Strasse, &a.PLZOrt}) {
    if (!zeile->empty()) s += *zeile + "\r\n";
  }
  if (!a.Tel.empty() || !a.Fax.empty()) {
    if (!a.Tel.empty()) s += "Tel.: " + a.Tel;
    if (!a.Tel.empty() && !a.Fax.empty()) s += "    ";
    if (!a.Fax.empty()) s += "Fax: " + a.Fax;
    s += "\r\n";
  }
  if (!a.EMail.empty()) s += "E-Mail: " + a.EMail + "\r\n";
  return s;
}

}  // namespace

std::string CVELKDoc::GetFeldText(const std::string& quelle) const {
  // The recipient: the document's addressee for orders and delivery notes, else the project's
  // calculation recipient.
  const bool anAdressat = DruckArt == 2 || DruckArt == 3;
  const std::string& anrede = anAdressat ? Adressat.Text[CVELKKunde::kAnrede].m_strWert : Projekt.EAnrede.m_strWert;
  const std::string& ansprech =
      anAdressat ? Adressat.Text[CVELKKunde::kAnsprech].m_strWert : Projekt.EAnsprech.m_strWert;

  struct Platzhalter {
    std::string_view name;
    std::function<std::string()> wert;
  };
  const Platzhalter tabelle[] = {
      {"@PRJNR@", [&] { return Projekt.ProjektNr.m_strWert; }},
      {"@DATUM@", [&] { return Projekt.Datum.m_strWert; }},
      {"@Begruessung@",
       [&]() -> std::string {
         if (anrede.empty() || anrede == "-" || ansprech.empty()) return kDamenUndHerren;
         std::string gruss;
         if (anrede == "Frau")
           gruss = "Sehr geehrte";
         else if (anrede == "Herr")
           gruss = "Sehr geehrter";
         return gruss + " " + anrede + " " + ansprech;
       }},
      {"@ANREDE@",
       [&]() -> std::string {
         if (anAdressat)
           return Adressat.Text[CVELKKunde::kName1].m_strWert.empty() ? kDamenUndHerren
                                                                      : Adressat.Text[CVELKKunde::kAnrede].m_strWert;
         return Projekt.EAnsprech.m_strWert.empty() ? kDamenUndHerren : Projekt.EAnrede.m_strWert;
       }},
      {"@ANREDENAME@", [&] { return ansprech; }},
      {"@BAUVORHABEN@", [&] { return Bauvorhaben1.m_strWert + " " + Bauvorhaben2.m_strWert; }},
      {"@MWST@", [&] { return plat::Format("%f\t%f", MwstSatz.m_dWert, MwstBetrag.Betrag()); }},
      {"@PRJRABATT@", [&] { return plat::Format("%f\t%f", Projektrabatt.m_dWert, 0.0); }},
      {"@GESPREISOMWSTEUR@", [&] { return Text(GesNettoEUR); }},
      // Without article prices the total is not shown at all.
      {"@GesPreisoMwSt@", [&] { return Artikelpreise == 1 ? Text(GesPreis) : std::string(); }},
      {"@Waehrung@", [&] { return Waehrung.m_strWert; }},
      {"@Bearbeiter@", [&] { return Projekt.Bearbeiter.m_strWert; }},
      {"@Anwenderdat@", [] { return AnwenderBlock(); }},
      {"@ZAHLUNGSBEDINGUNG@", [&] { return Zahlungsbedingung; }},
      {"@LIEFERZEIT@", [&] { return plat::Format("%d", Lieferzeit); }},
  };

  std::string ergebnis;
  ergebnis.reserve(quelle.size());
  std::size_t i = 0;
  while (i < quelle.size()) {
    const std::size_t at = quelle.find('@', i);
    if (at == std::string::npos) {
      ergebnis.append(quelle, i, std::string::npos);
      break;
    }
    ergebnis.append(quelle, i, at - i);
    const Platzhalter* treffer = nullptr;
    for (const Platzhalter& p : tabelle) {
      if (GleichOhneFall(quelle, at, p.name)) {
        treffer = &p;
        break;
      }
    }
    if (treffer) {
      ergebnis += treffer->wert();
      i = at + treffer->name.size();
    } else {
      ergebnis += '@';
      i = at + 1;
    }
  }
  return ergebnis;
}
