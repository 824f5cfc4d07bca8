/*
 * Runs one print, preview or export of a tender from start to end. Drucken reads the settings,
 * lets WaehleFormular pick the form, has JobVorbereiten build the job and declare its names, then
 * starts the job, sets the variables, and walks the sections to print the table. During the run
 * the report layer calls back into SkizzeCallback for the objects drawn by hand. The purchase
 * sums, settings and sketch flag are members shared by these steps, so Drucken resets them before
 * the first step uses them.
 */
#include "tender/exchange/print/velk_print.h"

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/print_part.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"
#include "tender/model/user_data.h"

namespace velk {

// The fallbacks match the initial values in DruckEinstellungen, so a missing entry and an
// untouched struct choose the same print.
DruckEinstellungen LeseDruckEinstellungen() {
  DruckEinstellungen e;
  e.RabatteDruck = plat::GetProfileInt("LUL", "RabatteDruck", 1);
  e.Kurzliefrschein = plat::GetProfileInt("LUL", "Kurzliefrschein", 0);
  e.Laengendruck = plat::GetProfileInt("LUL", "Laengendruck", 1);
  e.AdresseRechts = plat::GetProfileInt("LUL", "AdresseRechts", 0);
  e.SystembezeichnungDrucken = plat::GetProfileInt("LUL", "SystembezeichnungDrucken", 1);
  e.LZ_HinweisDrucken = plat::GetProfileInt("LUL", "LZ_HinweisDrucken", 1);
  return e;
}

// The tests run from the most special form to the plainest, so their order decides. An offer with
// Artikeldruck 1, MwStEPdruck 0, Artikelpreise 1 and Kurzangebot 1 gives FormularKurzAng while
// Merker84 is 0; any other Merker84 makes P false and gives FormularKurzAngoAP. PL ignores
// Merker84.
FormularWahl WaehleFormular(const CVELKDoc& doc, const DruckEinstellungen& e) {
  const bool A = doc.Artikeldruck == 1;
  const bool M = doc.MwStEPdruck == 1;
  const bool P = doc.Artikelpreise == 1 && doc.Merker84 == 0;  // offers, tenders, invoices
  const bool PL = doc.Artikelpreise == 1;                      // orders, delivery notes, vouchers
  switch (doc.DruckArt) {
    case 0: {  // offer
      const bool K = doc.Kurzangebot != 0;
      if (!A) return {"Formular1oArt", "velkoa.LST"};
      if (M) return {"Formular1Mwst", "velkmw.LST"};
      if (P) return K ? FormularWahl{"FormularKurzAng", "velkkurz.LST"} : FormularWahl{"Formular1", "velk.LST"};
      return K ? FormularWahl{"FormularKurzAngoAP", "velkkurzo.LST"} : FormularWahl{"Formular2", "velkoap.LST"};
    }
    case 1:  // tender
      if (!A) return {"FormularAusoArt", "velkausoa.lst"};
      if (M) return {"FormularAusMwst", "velkausmw.LST"};
      return P ? FormularWahl{"FormularAus", "velkaus.lst"} : FormularWahl{"FormularAus2", "velkaus2.lst"};
    case 2: {  // order
      const bool K = doc.Kurzbestellung != 0;
      // Orders have one form for both cases: printing without articles and printing with
      // MwStEPdruck end here, before the short form is considered.
      if (!A || M) return {"FormularBestMwst", "velkbemw.lst"};
      if (PL)
        return K ? FormularWahl{"FormularBestKurz", "velkbekurz.LST"} : FormularWahl{"FormularBest", "velkbe.lst"};
      return K ? FormularWahl{"FormularBestoAPKurz", "velkbeoapkurz.LST"}
               : FormularWahl{"FormularBestoAP", "velkbeoap.lst"};
    }
    case 3: {  // delivery note
      // The short form of a delivery note comes from the print settings, not from the document as
      // for offers, orders and invoices; Artikeldruck and MwStEPdruck play no part.
      const bool K = e.Kurzliefrschein != 0;
      if (PL)
        return K ? FormularWahl{"FormularLieferKurz", "velklieferkurz.lst"}
                 : FormularWahl{"FormularLiefer", "velkliefer.lst"};
      return K ? FormularWahl{"FormularLieferoAPKurz", "velklioapkurz.lst"}
               : FormularWahl{"FormularLieferoAP", "velklioap.lst"};
    }
    case 4: {  // invoice
      const bool K = doc.Kurzrechnung != 0;
      if (!A) return {"FormularRechoArt", "velkrechoa.LST"};
      if (M) return {"FormularRechMwst", "velkrechmw.LST"};
      if (P)
        return K ? FormularWahl{"FormularKurzRech", "velkrechkurz.LST"} : FormularWahl{"FormularRech", "velkrech.LST"};
      return K ? FormularWahl{"FormularKurzRechAP", "velkkurzrecho.LST"}
               : FormularWahl{"FormularRechoAP", "velkrechoap.LST"};
    }
    case 5:  // material voucher
      return PL ? FormularWahl{"FormularMatSchein", "matschei.lst"}
                : FormularWahl{"FormularMatScheinoAP", "matscheioap.lst"};
    case 20: return {"FormularSkiz", "velkskizz.lst"};
    // An unknown kind falls back to the form of the full offer with prices.
    default: return {"Formular1", "velk.LST"};
  }
}

std::string DruckerDatei(int drucker) { return DruckerDateiVon(drucker); }

}  // namespace velk

using plat::report::Destination;
using plat::report::Notice;
using plat::report::NoticeAnswer;
using plat::report::NoticeKind;
using plat::report::ValueKind;

CVelkPrint::CVelkPrint(plat::report::OwnerWindow parent, const std::string& /*text*/) : m_hParent(parent) {}

std::string CVelkPrint::GetFormular(const CVELKDoc& doc) const {
  const velk::FormularWahl w = velk::WaehleFormular(doc, m_Einstellungen);
  return plat::report::ResolveFormPath(plat::GetProfileString("LuL", w.schluessel, w.standard));
}

// Replaces one character by one, so the length stays: "a\r\nb" becomes "a \nb".
std::string CVelkPrint::CrZuLeerzeichen(std::string text) {
  for (char& c : text)
    if (c == '\r') c = ' ';
  return text;
}

std::string CVelkPrint::LeseTextListe(const std::string& abschnitt) {
  return LeseTextListe(abschnitt, plat::GetProfileFile());
}

// Numbering must be without gaps: with entries 1, 2 and 4 the loop ends at 3 and 4 is not read. A
// section without entries still gives the heading line.
std::string CVelkPrint::LeseTextListe(const std::string& abschnitt, const std::string& datei) {
  std::string text = "\nbestehend aus:";
  for (int i = 1;; ++i) {
    const std::string eintrag = plat::GetPrivateProfileString(abschnitt, std::to_string(i), "", datei);
    if (eintrag.empty()) break;
    text += "\n" + eintrag;
  }
  return text;
}

bool CVelkPrint::OhnePreise(const CVELKDoc& doc) const { return doc.DruckArt == 1 && doc.AusschreibungsOption > 0; }

// Shows nothing until Drucken has set m_pDoc. The number tells apart calls that share an operation
// name, such as 1016 and 1090 for LlPrintStart; the job's own error text follows on a second line.
void CVelkPrint::Meldung(long ergebnis, const char* operation, long nummer) const {
  std::string text =
      plat::Format("Es ist ein Fehler %ld bei %s (%ld, %s) aufgetreten !", ergebnis, operation, nummer, "VELKPrint");
  if (m_pJob && !m_pJob->LastError().empty()) text += "\n" + m_pJob->LastError();
  if (m_pDoc) m_pDoc->Melde(text, MB_OK | MB_ICONEXCLAMATION);
}

// Replaces the job of the previous run, which ends any pointer taken from LetzterJob. The names
// are declared before the designer opens, as it lists them. A designer that fails to open is only
// reported; the result is 0 either way and the print goes on.
int CVelkPrint::JobVorbereiten(CVELKDoc& doc, const std::string& formular) {
  m_bDesigner = plat::GetProfileInt("LuL", "Designer", 0) != 0;
  m_pJob = std::make_unique<plat::report::Job>(m_hParent);
  plat::report::Job& job = *m_pJob;
  job.DefineFieldStart();
  job.SetCallback([this, &doc](Notice& n) { return SkizzeCallback(doc, n); });
  job.SetPreviewFolder(plat::PrivateTempFolder());
  job.ProhibitPreviewAction(plat::report::PreviewAction::SendMail);
  SetAnwenderVariablen(doc);
  Deklarationen(doc);
  if (m_bDesigner && job.DefineLayout("Designer", formular) < 0) {
    doc.Melde("Das Formular " + formular + " kann nicht zum Bearbeiten geöffnet werden.", MB_OK | MB_ICONEXCLAMATION);
  }
  return 0;
}

// A row that meets a full page is not lost: Print starts the next page and the same row is tried
// again. Print answering kPageFull is no error either and leads back to the row; another negative
// answer ends the attempt.
int CVelkPrint::Zeile() {
  int r;
  while ((r = m_pJob->PrintFields()) == plat::report::kPageFull) {
    const int p = m_pJob->Print();
    if (p < 0 && p != plat::report::kPageFull) return p;
  }
  return r;
}

int CVelkPrint::Drucken(int modus, CVELKDoc& doc, const std::string& format, const std::string& datei,
                        const std::string& ordner) {
  // One state of the settings for the whole run: lines read their purchase percentages and
  // component lists without asking the file system again.
  plat::ProfileSnapshot einstellungenFest;
  m_pDoc = &doc;
  // Must come before GetFormular, which reads Kurzliefrschein from these settings.
  m_Einstellungen = velk::LeseDruckEinstellungen();
  m_strAltern = LoadString(32837);
  m_bSkizzeGezeichnet = false;
  m_dVhtEnde = velk::Geld();
  m_dAbschnittRabatt = 0;
  doc.DruckArtAktiv = doc.DruckArt;

  // kExport and kAuswahl both stay at Export; what separates a silent export from the options
  // dialog further down is whether a format was given.
  Destination ziel = Destination::Export;
  if (modus == kDrucker1 || modus == kDrucker2 || modus == kDrucker) ziel = Destination::Printer;
  if (modus == kVorschau) ziel = Destination::Preview;
  bool vorschau = modus == kVorschau;

  const std::string formular = GetFormular(doc);
  JobVorbereiten(doc, formular);
  plat::report::Job& job = *m_pJob;

  if (!format.empty()) {
    // Each parameter is set only if the one before was accepted. A refusal ends the run before
    // PrintStart, so there is no started print to close.
    int r = job.SetExportParameter(format, plat::report::kExportFile, datei);
    if (r >= 0 && !ordner.empty()) r = job.SetExportParameter(format, plat::report::kExportPath, ordner);
    if (r >= 0) r = job.SetExportParameter(format, plat::report::kExportQuiet, "1");
    if (r >= 0 && plat::EqualNoCase(format, "PDF")) r = job.SetExportParameter(format, plat::report::kPdfFontMode, "1");
    if (r < 0) {
      Meldung(r, "LlPrintStart", 1016);
      return r;
    }
  }
  int r = job.PrintStart(formular, ziel);
  if (r >= 0 && !format.empty()) r = job.SetTarget(format);
  if (r < 0) {
    Meldung(r, "LlPrintStart", 1090);
    return r;
  }
  // Modes 1 and 2 double as printer numbers: mode 2 reads the set-up file ending in
  // velk_PRT_2.prt.
  if (modus == kDrucker1 || modus == kDrucker2) job.RestorePrinterConfiguration(velk::DruckerDatei(modus));
  if (modus == kVorschau) job.SetPrinterToDefault();
  if (ziel == Destination::Export && format.empty()) {
    // A cancel counts as success for the caller, but the print has already started and needs its
    // PrintEnd.
    if (job.PrintOptionsDialog(formular) < 0) {
      job.PrintEnd();
      return 0;
    }
    // The user may pick the preview in the dialog, so the flag is taken from the chosen target and
    // no longer from the mode.
    vorschau = job.TargetNameChosen() == "PRV";
  }

  SetDruckVariablen(doc);
  if (modus == kDrucker1 || modus == kDrucker2) {
    job.DefineVariable("Beschreibung", velk::DruckerDatei(modus));
  } else if (ziel == Destination::Export && format.empty()) {
    job.DefineVariable("Beschreibung", "Druckparameter auswählen");
  }
  while ((r = job.Print()) == plat::report::kPageFull) {
  }
  if (r < 0) {
    Meldung(r, "LlPrint", 0);
    job.PrintEnd();
    return r;
  }
  job.DefineVariable("TabBeginn", "1", ValueKind::Number);
  job.DefineVariable("LaengenDruck", plat::Format("%d", m_Einstellungen.Laengendruck), ValueKind::Boolean);

  SetDruckFelder(doc);
  std::string listeVht;
  bool abschnittRabatt = false;
  for (const auto& abschnitt : doc.Abschnitte) {
    // A section without a name is still printed when it carries a quantity. Orders leave out
    // alternative sections, whose purchase sums then stay out of the total and the list too.
    if (abschnitt->Bezeichnung.m_strWert.empty() && !abschnitt->MitMenge) continue;
    if (doc.DruckArt == 2 && abschnitt->Alternativ) continue;
    // Starts at zero for each section, because the value left after SetAbschnittFelder is added to
    // the total and written as one line of the list.
    m_dVhtAbschnitt = velk::Geld();
    SetAbschnittFelder(doc, *abschnitt);
    if (abschnitt->Rabatt.m_dWert != 0.0) abschnittRabatt = true;
    m_dVhtEnde += m_dVhtAbschnitt;
    listeVht += m_dVhtAbschnitt.Text() + "\n";
  }
  // The list is passed as plain text and gets decimal commas, 12.50 becoming 12,50; VHT_END_PREIS
  // is passed as a number and keeps its point.
  for (char& c : listeVht)
    if (c == '.') c = ',';
  job.DefineVariable("B_ABSCHNRABATT", abschnittRabatt ? "1" : "0", ValueKind::Boolean);
  job.DefineField("VHT_END_PREIS", m_dVhtEnde.Text(), ValueKind::Number);
  job.DefineField("ListVHTAbschnPreis", listeVht);
  job.DefineField("MaterialSumme", "Print");
  job.DefineField("TabEnde", "1", ValueKind::Boolean);
  job.DefineField("LastRecord", "1", ValueKind::Boolean);
  while ((r = job.PrintFieldsEnd()) == plat::report::kPageFull) {
  }
  // The job outlives this run through LetzterJob, while the callback holds a reference to doc, so
  // it is taken off here.
  job.SetCallback(nullptr);
  r = job.PrintEnd();
  if (r < 0) Meldung(r, "LlPrintEnd", 0);
  // The preview opens only after PrintEnd has succeeded. Its files are deleted even if showing
  // them failed, and such a failure is reported without changing the result.
  if (vorschau && r >= 0) {
    const int p = job.PreviewDisplay();
    if (p != 0) Meldung(p, "LlPreviewDisplay", 2674);
    job.PreviewDeleteFiles();
  }
  doc.SummenNeu();
  return r < 0 ? r : 0;
}

// Handled means the object was drawn here; Default leaves it to the report layer. Changes to the
// notice, such as its rectangle or used height, go back through the reference.
NoticeAnswer CVelkPrint::SkizzeCallback(CVELKDoc& doc, Notice& n) {
  using plat::report::Phase;
  if (n.kind == NoticeKind::Object && n.phase == Phase::Before) {
    // Drawn once per run: the flag sends later notices for this object to Default. A tender
    // without sections passes null to DrawSketch.
    if (n.name == "Skizze" && !m_bSkizzeGezeichnet && n.canvas) {
      m_bSkizzeGezeichnet = true;
      doc.Aufbau.DrawSketch(*n.canvas, n.rect, doc.Abschnitte.empty() ? nullptr : doc.Abschnitte.front().get());
      if (n.job) n.job->DefineVariable("SkizzDrawn", "1", ValueKind::Boolean);
      return NoticeAnswer::Handled;
    }
    if (n.name == "FUSS" && n.canvas) {
      const velk::AnwenderDaten anwender = velk::LeseAnwenderDaten();
      n.canvas->Save();
      plat::report::Font f;
      f.face = "Arial";
      f.height = 40;
      n.canvas->SetFont(f);
      n.canvas->SetTextColour({0, 0, 0});
      const auto [bauvorhaben1, bauvorhaben2] = Bauvorhaben(doc);
      n.canvas->DrawText(anwender.Name1 + " / Projekt: " + doc.Projekt.ProjektNr.m_strWert +
                             " / Bauvorhaben: " + plat::Trim(bauvorhaben1 + " " + bauvorhaben2),
                         {n.rect.left, n.rect.bottom}, plat::report::kAlignLeft | plat::report::kAlignBottom);
      n.canvas->Restore();
      return NoticeAnswer::Handled;
    }
    // Only moves the rectangle, its top to the old bottom edge, and then answers Default so that
    // the report layer goes on with the new position.
    if (n.name == "Huf") {
      n.rect.top = n.rect.bottom;
      n.rect.bottom = 2707;
    }
    return NoticeAnswer::Default;
  }
  if (n.kind == NoticeKind::TableLine && n.name == "Summe" && n.canvas) {
    // The sum line below the table: "Summe :" and the value right-aligned at fixed columns, with a
    // rule above; no room left on the page answers NoRoom.
    plat::report::Font f;
    f.face = "Arial";
    f.height = 40;
    f.bold = true;
    n.canvas->Save();
    n.canvas->SetFont(f);
    // With two or more cells the first is the label and the second the value; a single cell is the
    // value and gets the label "Summe :".
    const std::string wert = n.cells.size() > 1 ? n.cells[1] : (n.cells.empty() ? "" : n.cells[0]);
    const std::string label = n.cells.size() > 1 && !n.cells[0].empty() ? n.cells[0] : "Summe :";
    const double hoehe = n.canvas->MeasureText(wert.empty() ? label : wert).height;
    const double oben = n.rect.top;
    // Needs the same 10 + hoehe that is reported as usedHeight: with top 2000 and height 45 the
    // line fits if bottomLimit is at least 2055. The canvas is restored before leaving, to pair
    // with Save.
    if (oben + 10 + hoehe > n.bottomLimit) {
      n.canvas->Restore();
      return NoticeAnswer::NoRoom;
    }
    n.canvas->SetPen({{0, 0, 0}, 2});
    n.canvas->DrawLine({n.rect.left, oben + 5}, {n.rect.right, oben + 5});
    n.canvas->DrawText(label, {n.rect.left + 1540, oben + 10}, plat::report::kAlignRight | plat::report::kAlignTop);
    n.canvas->DrawText(wert, {n.rect.left + 1730, oben + 10}, plat::report::kAlignRight | plat::report::kAlignTop);
    n.canvas->Restore();
    n.usedHeight = 10 + hoehe;
    return NoticeAnswer::Handled;
  }
  return NoticeAnswer::Default;
}
