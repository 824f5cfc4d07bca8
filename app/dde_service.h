// The calculation program's side of the DDE conversation with the tender program.
//
// One data object serves the topic "BERECHNUNGEN" for pokes, requests and executes: a request
// gets the installation tag text of the document the user works on, a poke is ignored, and
// executes keep the base's handling ("Beep!"). The topic sits on the process's one server, whose
// layer accepts conversations only from processes of the same user, so the text never leaves the
// user's own programs.
#pragma once

#include <string>

#include "foundation/dde.h"

class CZenthorApp;

inline constexpr const char* kThemaBerechnungen = "BERECHNUNGEN";
// The answer when no document is open.
inline constexpr const char* kLeereAnlage = "<ABGASANLAGE FORMAT=0></ABGASANLAGE>";

class CZenthorDDE : public CDDEData {
 public:
  explicit CZenthorDDE(CZenthorApp& app) : m_App(app) {}

  // Direction 0 (request): the tag text of the active document, or kLeereAnlage. Direction 1
  // (poke): the text is ignored.
  void Exchange(std::string& text, int direction) override;

 private:
  CZenthorApp& m_App;
};
