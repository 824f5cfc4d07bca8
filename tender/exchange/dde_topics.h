// The DDE topics of the tender program and the data object behind each.
//
// Other programs of the family talk to the running tender program through six topics on the
// service "QUARN_SERV": the calculation program makes it pull a calculation, an air-flue program
// does the same for its transfers, a CAD program pushes finished sections, and customer, start
// and project programs bring it to the front or make it load a customer. The server only accepts
// processes of the same user (platform/dde). A request on any topic is answered with an empty
// text; what a poke or an execute does is each object's business. Commands that would open a
// window or start a take-over are posted to the program, so the transaction returns at once.
#pragma once

#include <string>

#include "foundation/dde.h"

class CVELKApp;
class CVelkProgramm;
class CTagParser;

namespace velk {
inline constexpr const char* kThemaZarvData = "ZarvData";
inline constexpr const char* kThemaBerechnungen = "BERECHNUNGEN";
inline constexpr const char* kThemaBerechnungenLas = "BERECHNUNGENLAS";
inline constexpr const char* kThemaFromKunde = "FROMKUNDE";
inline constexpr const char* kThemaFromStart = "FROMSTART";
inline constexpr const char* kThemaFromZarvProjekt = "FROMZARVPROJEKT";

// Commands of the application (menu ids).
inline constexpr int ID_DDE_ZENTHOR = 32777;   // take over a calculation
inline constexpr int ID_PROJEKTDATEN = 32779;  // project data dialog
inline constexpr int ID_DDE_LAS = 32815;       // take over an air-flue calculation
// Handles the texts pushed over DDE while windows are shown (posted, never a menu command).
inline constexpr int ID_DDE_GEPOKT = 32830;

// Reads a `PROJEKT` tag (the parser's current tag) into the project of `app` through the
// section interface's ProjektDaten.
void LeseProjektTag(CVELKApp& app, CTagParser parser);
}  // namespace velk

// Base of the program's data objects: holds the program they act on.
class CVelkDDEData : public CDDEData {
 public:
  explicit CVelkDDEData(CVelkProgramm& app) : m_App(app) {}

 protected:
  CVelkProgramm& m_App;
};

// "ZarvData": a CAD program's transfer of finished sections with their articles.
class CZarvCadData : public CVelkDDEData {
 public:
  using CVelkDDEData::CVelkDDEData;
  void Exchange(std::string& text, int direction) override;
};

// "BERECHNUNGEN": the calculation program's text (answer to our request, or pushed by it) and its
// commands "AKTIVATE" and "HOLEDATEN".
class CZenthData : public CVelkDDEData {
 public:
  using CVelkDDEData::CVelkDDEData;
  void Exchange(std::string& text, int direction) override;
  bool Command(const std::string& text) override;
};

// "BERECHNUNGENLAS": an air-flue program's transfer and the same two commands.
class CLasData : public CVelkDDEData {
 public:
  using CVelkDDEData::CVelkDDEData;
  void Exchange(std::string& text, int direction) override;
  bool Command(const std::string& text) override;
  // Reads an air-flue transfer through the program's LasUebernahme. False when refused.
  bool LeseLasDaten(const std::string& text);
};

// "FROMKUNDE": load a customer (LOADKNR="<number>") by poke or execute; "AKTIVATE".
class CZarvKundeData : public CVelkDDEData {
 public:
  using CVelkDDEData::CVelkDDEData;
  void Exchange(std::string& text, int direction) override;
  bool Command(const std::string& text) override;
};

// "FROMSTART" and "FROMZARVPROJEKT": only "AKTIVATE".
class CZarvStartData : public CVelkDDEData {
 public:
  using CVelkDDEData::CVelkDDEData;
  void Exchange(std::string& text, int direction) override;
  bool Command(const std::string& text) override;
};
class CZarvProjektData : public CZarvStartData {
 public:
  using CZarvStartData::CZarvStartData;
};
