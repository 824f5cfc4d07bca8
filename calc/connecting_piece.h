// The connecting piece ("Verbindungsstück"): the flue pipe between a heat generator and the
// chimney.
//
// All data and the whole calculation are the pipe section's; the connecting piece adds its
// defaults and limits (shared by all connecting pieces, read once per process from section
// "VERB"), its reactions to input changes and its check, its texts, product filters, its element
// of the installation tag text, its dimension block and value lines, and the helpers of the
// optimiser, the exchange-file import and the template take-over.
#pragma once

#include <memory>
#include <string>

#include "calc/pipe.h"

class CVerb : public CRohr {
 public:
  CVerb();
  CVerb& operator=(const CVerb& other);

  const char* GetRuntimeClassName() const override { return "CVerb"; }
  int GetModulTyp() const override { return MODUL_VERB; }
  int GetStatus() override { return m_nEingabeStatus; }

  // --- CModul overrides ---
  std::string GetMasse() override;
  int GetBauteilTyp() override { return m_nPosition == 1 ? 6 : 2; }
  double GetVerbQuerschnitt() override { return m_A.m_dWert; }
  void FuelleNavigator(NavigatorItem eltern) override;
  std::string GetBezeichnung() override;
  void SchreibeXml(std::string& text, int art) override;

  // --- CRohr overrides ---
  bool IstBefehlErlaubt(int system, int a, int b) override;
  void GetZetaFilter(int& code) override { code = m_nSystem != 0 ? 9 : 128; }
  void SetzeRingspalt() override;
  bool IstProduktZulaessig() override;
  bool IstProduktGeeignet() override;
  void GetSeitenTitel(std::string& titel) override;
  void GetSystemFilter(std::string& filter, int schacht, int hersteller, int hersteller2) override;

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  // Reads the class-wide limits and units of section "VERB" (once per process).
  void LeseGrenzwerte();

  // Take-over of an edited working copy: copies it, derives the geometry, checks and sets the
  // status (the page framework calls it when the user accepts; the navigator follows the status).
  // True when the copy differed, so that the document marks itself modified.
  bool UebernehmeKopie(const CVerb& kopie);
  // The working copy an input page edits, prepared with the proposals of the neighbours (the
  // appliance's connector, the piece before, the collector and trouser-piece diameters); the pages
  // are created through the GUI hooks (headless: none). In pipe_editing.cpp.
  std::unique_ptr<CVerb> Bearbeiten();
  // The piece before this one: the upstream module when it is a connecting piece; in a multiple
  // occupancy the piece two places before in the occupancy's numbering (the first pieces follow
  // the first piece of the occupancy before); in a single occupancy the piece upstream of the
  // upstream module. Null when there is none.
  CVerb* VorherigesVerbindungsstueck() const;

  // Optimiser helpers.
  void PruefeWirksameHoehe();
  using CRohr::SchaetzeQuerschnitt;
  void SchaetzeQuerschnitt();
  void SetzeAbgasklappe();

  // Import from the exchange file and take-over from a loaded template (pipe_import.cpp).
  void LeseAustauschDatei(const std::string& datei);
  void UebernehmeGeometrie(const CVerb& vorlage);

 private:
  void InitWerte();
};
