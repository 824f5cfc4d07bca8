// The chimney section ("Abgasanlage senkrecht"): a vertical part of the flue system between the
// connecting pieces (or a junction or trouser piece) and the chimney outlet.
//
// Like the connecting piece it is a pipe section whose data and calculation are the base's; for a
// chimney section the occupancy number is also its section number. It adds the chimney's limits
// (section "Schorn", read once per process), its input reactions and check, its texts, product
// filters, the result pass over its branch, its element of the installation tag text, its
// dimension block and value lines, and the exchange-file import and quick-selection take-over.
#pragma once

#include <memory>
#include <string>

#include "calc/pipe.h"

class CSchorn : public CRohr {
 public:
  CSchorn();
  CSchorn& operator=(const CSchorn& other) {
    CRohr::operator=(other);
    return *this;
  }

  const char* GetRuntimeClassName() const override { return "CSchorn"; }
  int GetModulTyp() const override { return MODUL_SCHORN; }
  int GetStatus() override { return m_nEingabeStatus; }

  // --- CModul overrides ---
  std::string GetMasse() override;
  int GetBauteilTyp() override { return (m_nArt == 1 || m_nArt == 2) ? 9 : 1; }
  void FuelleNavigator(NavigatorItem eltern) override;
  std::string GetBezeichnung() override;
  void UebernehmeZweigWert(double& wert, int& art, int index) override;
  void SchreibeXml(std::string& text, int art) override;
  CAbgasZustand* PruefeAlle(const CAbgasZustand* ein, int aufruf) override;

  // --- CRohr overrides ---
  bool IstBefehlErlaubt(int system, int a, int b) override;
  void SetzeRingspalt() override;
  bool IstProduktZulaessig() override { return true; }
  bool IstProduktGeeignet() override;
  void GetSeitenTitel(std::string& titel) override;
  int IstSchornstein() override { return 1; }
  void GetSystemFilter(std::string& filter, int schacht, int hersteller, int hersteller2) override;

  // --- CQUARNBase ---
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  // Reads the class-wide limits of section "Schorn" and the units of "SCHORN" (once per process).
  void LeseGrenzwerte();

  // Take-over of an edited working copy (see CVerb::UebernehmeKopie); the questions about copying
  // to the other sections belong to the document.
  bool UebernehmeKopie(const CSchorn& kopie);
  // The working copy an input page edits, prepared with the proposals of the neighbours (the
  // feeding connecting piece, the section below, the trouser-piece diameter). In pipe_editing.cpp.
  std::unique_ptr<CSchorn> Bearbeiten();
  // The chimney section below: the upstream module, else the second input, else the upstream
  // module's second input, when it is a chimney section; null otherwise.
  CSchorn* AbschnittDarunter() const;

  // Import from the exchange file and quick-selection take-over (pipe_import.cpp).
  void LeseAustauschDatei(const std::string& datei);
  void SetzeSchnellauswahl(const CSchorn& vorlage);

 private:
  void InitWerte();
  // Sections of the installation (chimney sections, top attachment included).
  int AnzahlAbschnitte() const;
  // The installation has a combustion-air duct for this section.
  bool HatLuftleitung() const;
};
