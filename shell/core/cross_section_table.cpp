/*
 * Turns the candidates of a cross-section optimisation, which the document holds, into table rows,
 * and writes a chosen candidate or the former cross-section back into the document's sections.
 * Single occupancies use groups of CErgebnis, multiple ones a flat list of CErgebnis_MF, each with
 * its own row and take-over functions. Taking over copies the results, so the candidates stay
 * available for another choice until Schliessen drops them. No state is kept here between calls.
 * After closing, InfoText stays empty until the document has been calculated again.
 */
#include "shell/core/cross_section_table.h"

#include "calc/module.h"
#include "calc/results.h"
#include "document/calc_document.h"
#include "exchange/exchange_modes.h"
#include "platform/text/text.h"

namespace qtab {

namespace {

// Null for an entry of another type, so callers check the result before using it.
const CErgebnis* Eintrag(const CObjektArray& gruppe, int i) { return dynamic_cast<const CErgebnis*>(gruppe[i]); }

std::string QuerschnittText(const CErgebnis& r) {
  // QMasse is indexed in the order in which TakeOverRow copies it. Shapes other than round and
  // square, oval included, show two sides.
  switch (r.QForm) {
    case QFORM_RUND: return plat::Format("Dh = %.3f m", r.QMasse[0]);
    case QFORM_QUADRAT: return plat::Format("Lw = %.3f m", r.QMasse[1]);
    default: return plat::Format("%.3f x %.3f m", r.QMasse[1], r.QMasse[2]);
  }
}

// The sections that carry the chimney's cross-section: chimney sections (without the first when
// the trouser piece sits in the chimney and the structure does not give it the same section) and,
// for an installation whose connecting pieces follow the chimney, the connecting pieces (without
// the first when the trouser piece sits in them, or in the chimney when `auchImSchorn`).
std::vector<CRohr*> Abschnitte(CZenthorDoc& doc, bool schliessen) {
  std::vector<CRohr*> out;
  const int hose = doc.m_AufBau.m_Hosenstueck.m_nWert;
  const bool hoseImSchorn = hose == 2, hoseImVerb = hose == 1;
  const int startSchorn = hoseImSchorn && doc.m_AufBau.m_HosenMarker.m_nWert != 1 ? 1 : 0;
  for (int i = startSchorn; i < doc.m_arrSchorn.GetSize(); ++i) out.push_back(doc.m_arrSchorn[i]);
  const bool verbFolgt = doc.m_AufBau.m_Betriebsart.m_nWert != 0 && !doc.IsMehrfach();
  // With Hosenstueck 2 a take-over (schliessen false) leaves out the connecting pieces, while
  // closing takes them from index 1. With Hosenstueck 1 both start at index 1, otherwise at 0. The
  // pointers are borrowed from doc.
  if (verbFolgt && (schliessen || !hoseImSchorn)) {
    const int startVerb = hoseImVerb || (schliessen && hoseImSchorn) ? 1 : 0;
    for (int i = startVerb; i < doc.m_arrVerb.GetSize(); ++i) out.push_back(doc.m_arrVerb[i]);
  }
  return out;
}

}  // namespace

bool TabelleErlaubt() { return !AustauschModus().portal && AustauschModus().partner == 0; }

bool ZeileVerfehlt(const std::string& text) { return text.find('-') != std::string::npos; }

std::vector<CQTabZeile> Zeilen(const CZenthorDoc& doc) {
  std::vector<CQTabZeile> zeilen;
  const bool nebenluft = doc.m_AufBau.m_Nebenluft.m_nWert != 0;
  for (const auto& gruppe : doc.m_arrQuerschnittErgebnisse) {
    if (gruppe == nullptr || gruppe->GetSize() == 0) continue;
    const CErgebnis* erster = Eintrag(*gruppe, 0);
    if (erster == nullptr) continue;
    CQTabZeile z;
    z.text = QuerschnittText(*erster);
    z.erfuellt = true;
    for (int i = 0; i < gruppe->GetSize(); ++i) {
      const CErgebnis* r = Eintrag(*gruppe, i);
      if (r == nullptr) continue;
      z.text += "\t";
      // Modus is a set of bits. Modus 9 with m_Nebenluft set and a fulfilled entry adds a tab and
      // "VL NLV +"; without m_Nebenluft it adds a tab and "VL +".
      if (r->Modus & 1) z.text += "VL";
      if (r->Modus & 2) z.text += "TL";
      if ((r->Modus & 8) && nebenluft) z.text += " NLV";
      z.text += r->Erfuellt ? " +" : " -";
      // One failed entry is enough to fail the whole row.
      z.erfuellt = z.erfuellt && r->Erfuellt != 0;
    }
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::vector<CQTabZeile> ZeilenMulti(const CZenthorDoc& doc) {
  std::vector<CQTabZeile> zeilen;
  for (int i = 0; i < doc.m_arrQuerschnittErgebnisseMF.GetSize(); ++i) {
    // No entry is skipped, so the row number here is the index TakeOverMultiRow expects.
    const CErgebnis_MF& r = *doc.m_arrQuerschnittErgebnisseMF[i];
    zeilen.push_back({r.GetReserveText(), r.IstAllesErfuellt() != 0});
  }
  return zeilen;
}

int GewaehlteZeile(const std::vector<CQTabZeile>& zeilen) {
  if (zeilen.empty()) return -1;
  // The order of the candidates decides: with false, true, true the result is 1. When none fits,
  // row 0 is returned so that a non-empty table still has a chosen row.
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].erfuellt) return int(i);
  }
  return 0;
}

std::string AlterQuerschnittText(int form, double d, double a, double b) {
  if (d == 0 && a == 0 && b == 0) return {};
  switch (form) {
    case QFORM_RUND: return plat::Format("Alter Querschnitt : rund %.3f m", d);
    case QFORM_QUADRAT: return plat::Format("Alter Querschnitt : quadratisch %.3f m", d);
    case QFORM_RECHTECK: return plat::Format("Alter Querschnitt : rechteckig %.3f x %.3f m", a, b);
    case QFORM_OVAL: return plat::Format("Alter Querschnitt : oval %.3f x %.3f m", a, b);
    default: return {};
  }
}

bool TakeOverRow(CZenthorDoc& doc, int zeile) {
  if (zeile < 0 || zeile >= int(doc.m_arrQuerschnittErgebnisse.size())) return false;
  const CObjektArray* gruppe = doc.m_arrQuerschnittErgebnisse[std::size_t(zeile)].get();
  // All checks come before the first write, so a refused row leaves the current results and the
  // sections as they were.
  if (gruppe == nullptr || gruppe->GetSize() == 0 || Eintrag(*gruppe, 0) == nullptr) return false;
  auto& ergebnisse = doc.m_SKopf.m_arrErgebnisse;
  ergebnisse.clear();
  for (int i = 0; i < gruppe->GetSize(); ++i) {
    if (const CErgebnis* r = Eintrag(*gruppe, i)) {
      auto kopie = std::make_unique<CErgebnis>(*r);
      kopie->Modus = r->Modus;
      ergebnisse.push_back(std::move(kopie));
    }
  }
  // The sections take the row's values as they stand: shape, dimensions, area and perimeter.
  const CErgebnis& erster = *Eintrag(*gruppe, 0);
  // Only the first entry's cross-section is read, so the entries of a group must share one.
  for (CRohr* r : Abschnitte(doc, false)) {
    r->m_QForm.m_nWert = erster.QForm;
    r->m_Dh.m_dWert = erster.QMasse[0];
    r->m_a.m_dWert = erster.QMasse[1];
    r->m_b.m_dWert = erster.QMasse[2];
    r->m_A.m_dWert = erster.QMasse[3];
    r->m_U.m_dWert = erster.QMasse[4];
  }
  return true;
}

bool TakeOverMultiRow(CZenthorDoc& doc, int zeile) {
  if (zeile < 0 || zeile >= doc.m_arrQuerschnittErgebnisseMF.GetSize()) return false;
  const CErgebnis_MF& r = *doc.m_arrQuerschnittErgebnisseMF[zeile];
  // An existing result object is overwritten in place, so pointers to it stay valid; being a copy,
  // it also outlives the candidates.
  if (doc.m_SKopf.m_pErgebnisMF)
    *doc.m_SKopf.m_pErgebnisMF = r;
  else
    doc.m_SKopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>(r);
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i)
    doc.m_arrSchorn[i]->SetzeInnenquerschnitt(r.QForm, r.Durchmesser, r.Seite1, r.Seite2);
  return true;
}

void Schliessen(CZenthorDoc& doc, bool behalten) {
  if (!behalten) {
    std::vector<CRohr*> abschnitte;
    if (doc.IsMehrfach()) {
      for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i) abschnitte.push_back(doc.m_arrSchorn[i]);
    } else {
      abschnitte = Abschnitte(doc, true);
    }
    for (CRohr* r : abschnitte)
      r->SetzeInnenquerschnitt(doc.m_nStartForm, doc.m_dStartDurchmesser, doc.m_dStartSeite1, doc.m_dStartSeite2);
  }
  doc.m_arrQuerschnittErgebnisse.clear();
  doc.m_arrQuerschnittErgebnisseMF.DeleteAll();
  // A kept cross-section is a change of the input: it is to be saved like one.
  if (behalten) doc.SetModifiedFlag(true);
  // With m_bBerechnet at 0, InfoErlaubt refuses although the candidates are gone, until a new
  // calculation sets it.
  doc.m_bBerechnet = 0;
  doc.SetBerechnet(0);
}

bool InfoErlaubt(const CZenthorDoc& doc) {
  return doc.m_bBerechnet && doc.m_arrQuerschnittErgebnisse.empty() && doc.m_AufBau.m_AbgasAbluft.m_nWert == 0 &&
         !CZenthorDoc::IstKommandozeilenDruck();
}

// RunOptimization is called only once InfoErlaubt agrees; a refusal starts no run and gives an
// empty text.
std::string InfoText(CZenthorDoc& doc) { return InfoErlaubt(doc) ? doc.RunOptimization() : std::string(); }

}  // namespace qtab
