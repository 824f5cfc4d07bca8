// The tender program's command line: the modes outside programs start it in, and the tender file
// a user opens with it.
//
// Outside programs (the calculation program, the ordering program, a portal) start the tender
// program with keywords; the shell hands it a file name. A keyword counts only as a whole
// argument, or as "KEYWORD=value" for those that carry a value, so that a file name that happens
// to contain "CAD", "LAS" or "AUTO" never switches a mode. Keywords are written in capitals; the
// ordering program's keywords are also found in any letter case, and every value keeps its case.
// Arguments that start with "<" are tag text; a `ZARVWEB` tag starts the portal mode, a `QERMAND`
// tag marks the hand-over of the calculation program's partner run.
#pragma once

#include <string>
#include <vector>

struct CVelkKommandoZeile {
  // What the shell part names: a document to open (the first plain argument), the print switches.
  enum class Shell { Neu, Oeffnen, Drucken };
  Shell m_nShell = Shell::Neu;
  std::string m_strDatei;       // the first plain argument
  std::string m_strGanzeZeile;  // every plain argument joined by blanks, quotes removed

  bool m_bAuto = false;     // AUTO, LAS or the portal tag: take a calculation over
  bool m_bLas = false;      // LAS: the air-flue take-over
  bool m_bQkAuto = false;   // QKAUTO: portal data from the portal file
  bool m_bCad = false;      // CAD mode
  bool m_bLoadPrj = false;  // LOADPRJ: no start dialog
  std::string m_strLoadPrj, m_strLoadPrjJahr;
  bool m_bLoadInterneNr = false;
  std::string m_strLoadInterneNr, m_strLoadInterneNrJahr;
  bool m_bLoadKnr = false;
  std::string m_strLoadKnr;

  bool m_bPortal = false;  // a ZARVWEB tag
  std::string m_strPortalProjektId;

  // A QERMAND tag: the calculation program's partner run hands its calculation over for a user
  // to take it over and price it (the tag is the calculation program's own command line).
  bool m_bPartnerUebergabe = false;

  // The ordering-program mode; every other keyword and tag is then ignored.
  bool m_bUlmo = false;
  std::string m_strUlmoDatei;    // ULMO_File: the basket to write
  std::string m_strUlmoVersion;  // ULMO_VERSION: read, not used
  bool m_bUlmoVersion = false;   // ULMO_VERSION was given (without it nothing else is read)
  int m_nUlmoModus = -1;         // ULMO_MODE: 0 starts without a main window
  std::string m_strEnDatei;      // EN_FILE: the companion file to convert

  // A start that shows no start screen: auto, QKAUTO, CAD, ordering-program or portal mode.
  bool OhneStartbild() const { return m_bAuto || m_bQkAuto || m_bCad || m_bUlmo || m_bPortal; }
};

// Reads the arguments (without the program path).
CVelkKommandoZeile LiesVelkKommandoZeile(const std::vector<std::string>& args);
