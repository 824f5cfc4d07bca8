// The small description of the chimney's build-up that the extension sets after a take-over and
// the document stores: where the column stands, its foot, shaft, offset and openings.
//
// It draws a fixed schematic of the chimney on a building from these flags, with the main
// components of the tender's first section beside it; screen, print and PDF share the drawing.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

namespace plat::report {
class Canvas;
struct Rect;
}  // namespace plat::report
class CVelkAbschnitt;

class CAufbau : public CQUARNBase, public CObject {
 public:
  CAufbau();
  ~CAufbau() override;

  void Serialize(plat::Archive& ar) override;
  void Serialize(plat::Archive& ar, int version);

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 1; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe*) override;

  // Draws the schematic in the sketch's coordinates (0 to 1250 both ways, y upwards); the caller
  // maps them (SkizzenCanvas). The component list shows the lines of `ersterAbschnitt` with a
  // quantity; none without a section.
  void Draw(plat::report::Canvas& dc, const CVelkAbschnitt* ersterAbschnitt) const;
  // Draws the schematic into `rect` of a report page [logical units of `dc`].
  void DrawSketch(plat::report::Canvas& dc, const plat::report::Rect& rect,
                  const CVelkAbschnitt* ersterAbschnitt) const;

  std::uint8_t FussKasten = 1;      // the foot is a box (else a wall bracket)
  std::uint8_t Innen = 1;           // the column stands inside the building
  std::uint8_t Schacht = 1;         // the column stands in a shaft
  std::uint8_t Aufsatz = 1;         // kept and stored
  std::uint8_t Versatz = 0;         // the column has an offset
  int Anschlussart = 0;             // 0 opening then connection, 1 low connection then opening, else none
  std::uint8_t ZweiteOeffnung = 0;  // a further opening piece
  CWDouble Wert1;                   // set by the extension, stored
  CWDouble Wert2;                   // set by the extension, stored
};
