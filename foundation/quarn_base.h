// The in-house second base of every object that a dialog edits.
//
// The dialog framework drives proposals, presets, unit changes, dependent recalculation and the
// input check through these operations without knowing the object's class, and every class gets
// its own profile section (fnGetTopic) for its limits, defaults and chosen units.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values.h"

class CQUARNBase {
 public:
  // Input states.
  enum { EINGABE_NEU = 0, EINGABE_BESTAETIGT = 1, EINGABE_FEHLER = 2 };

  CQUARNBase() = default;
  CQUARNBase(const CQUARNBase&) = default;
  CQUARNBase& operator=(const CQUARNBase&) = default;
  virtual ~CQUARNBase() = default;

  // F3: put the program's proposal into `wert` (a value of this object), usually with state 2.
  virtual void fnGetVorschlag(CWerte* wert) = 0;
  // F2: keep the current inputs as presets of the class.
  virtual void fnSetVorschlag() = 0;
  // The user changed the display unit of `wert`.
  virtual void fnEinheitChanged(CWerte* wert) = 0;
  // A field was edited: recompute what depends on it; the result goes back to the control.
  virtual int fnWechselEingabe(CWerte* wert) = 0;
  // Reads the input limits of the class from its profile section.
  virtual void fnEingabeGrenzen() = 0;
  // Name of the class's profile section.
  virtual const std::string& fnGetTopic() const = 0;
  // Checks all inputs; nonzero when faults were found. `meldung` receives the messages, `fehler`
  // the control ids of the faulty fields (either may be null).
  virtual int fnPlausi(std::string* meldung, CFehlerListe* fehler) = 0;

  // Next line of the summary in the navigator. `cursor` is null on the first call; the object
  // points it at a counter of its own (set to -1) and advances it on every call. Returns 0 after
  // the last line or at once when `skip` is set. Default: no lines.
  virtual int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                            int skip);
  // A fault text for the field `controlId` when its own limit check gives none. Default: empty.
  virtual std::string GetFieldText(int controlId);

  // The calculation state of the document that owns the object: the values it hands to a dialog
  // are linked to it, so they show its state and their edits discard its calculation. Default:
  // none (an object of no document).
  virtual CRechenstand* Rechenstand() const { return nullptr; }

  // Stores the display unit of `wert` in the class's section: key "0x%04X" of its control id,
  // text "%d # 0x%04X" (decimal for reading back, hexadecimal for the human reader).
  void SaveEinheit(const CWerte& wert) const;
  // The unit stored for `controlId`, or the leading number of `defaultText` ("768 # 0x0300").
  std::uint16_t LoadEinheit(std::uint16_t controlId, const std::string& defaultText) const;

  std::int32_t m_nEingabeStatus = 0;  // EINGABE_* input state
};
