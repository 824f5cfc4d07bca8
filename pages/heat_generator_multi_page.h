// The heat-generator page of a multiple occupancy: the page of a single occupancy with the
// appliance kind in place of the description, the characteristic curves on the curve page beside
// it (derived from this page's values, or entered freely), the swap with another heat generator of
// the installation and the import from the outside stove draught program.
#pragma once

#include <functional>

#include "pages/heat_generator_page.h"

class CDlgWrzKennlinien;
class CHagosStart;
class wxChoice;

class CDlgWaermeM : public CDlgWaerme {
 public:
  // Command that re-reads the working copy into the page.
  static constexpr int ID_AKTUALISIEREN = 5;
  enum : int { KURVEN_BEARBEITET = 0, KURVEN_NORM = 1, KURVEN_FREI = 2 };

  CDlgWaermeM(CWaerme* modul, CWaermeSeitenKontext kontext);

  int UpdateData(int store) override;
  void OnTeillast() override;
  void OnEinstellwert() override;
  void OnBrennstoffart() override;
  int OnWertPruefen(CWerte* wert) override;
  void AktualisiereStatus() override;
  void AktualisiereKennlinien() override;
  void UebernehmeAuswahl() override;
  void OnPartnerMeldung(int code, wxWindow* absender) override;

  // The curve page made beside this page takes this page as its partner; the curves are set up.
  void VerbindeKennlinien(CDlgWrzKennlinien* seite);
  CDlgWrzKennlinien* KennlinienSeite() const { return m_pKennlinien; }

  void SetzeKennlinienModus(int modus);
  // The mode the curves are in: KURVEN_FREI while they are entered freely, else KURVEN_NORM.
  int AktuellerModus() const;
  void FuelleArtListe();
  void SetzeKennlinienWerte();
  void OnFeuerstaettenArt();
  void OnAktualisieren();
  // The swap dialog, then the take-over of what it returns.
  void OnWrzTausch();
  void UebernehmeTausch(const CWaerme& quelle);
  // The outside stove program: run `start` (prepared with this heat generator's key, data and
  // choice) through `lauf`, then take its results over. False when the run failed.
  bool OnStoveProgram();
  bool ImportiereOfen(CHagosStart& start, bool laufOk);
  // Runs the outside program; the default runs its first calculation with the exchange file.
  std::function<bool(CHagosStart&)> m_OfenLauf;

  wxChoice* ArtListe() const { return m_pArt; }

 protected:
  void OnInitDialog() override;

 private:
  void KurvenFolgen();
  void ZeigeKurven();
  void SchalteTemperaturFelder(bool editierbar);

  CDlgWrzKennlinien* m_pKennlinien = nullptr;
  wxChoice* m_pArt = nullptr;
  int m_nVorherigeArt = -1;
  bool m_bInModus = false;
  bool m_bOeffnen = false;  // the page or its curve page is being opened
};

// Takes the stove program's results into `w`; `brennstoffIndex` is the fuel's position in the
// loaded fuel list (-1 when the list lacks the code: the fuel then stays as it was).
struct CHagosErgebnis;
void UebernehmeOfenDaten(CWaerme& w, const CHagosErgebnis& e, int brennstoffIndex);
