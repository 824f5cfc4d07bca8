// Typed input values: a number or text together with everything a dialog field needs to show,
// filter, check and undo it.
//
// The values are embedded by value in modules, records and dialogs, and the dialog framework
// talks to them only through the three virtual text operations, so one field implementation
// serves doubles, integers and texts. Values are stored in an internal unit and shown in a
// display unit of the unit table; limits always refer to the internal unit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/object.h"
#include "foundation/value_context.h"

// Receives the control ids of fields whose limit check failed (the dialog focuses the first).
using CFehlerListe = std::vector<int>;

// One earlier text of a field. It has no record of its own: the ring is never stored.
class CUndoBuffer : public CObject {
 public:
  std::string m_strText;
};

class CWerte : public CObject {
 public:
  // Field commands offered (command flags).
  enum : std::uint16_t {
    CMD_VORSCHLAG = 0x01,       // F3 proposal
    CMD_VOREINSTELLUNG = 0x02,  // F2 preset
    CMD_EINHEIT = 0x04,         // F5 unit choice
    CMD_HILFE = 0x08,           // Shift+F1 help
    CMD_EINGABE = 0x10,         // F6 input switch
    CMD_AUSWAHL = 0x20          // F4 selection
  };
  // Characters the edit accepts (input kind).
  enum : std::uint16_t {
    EING_INT = 1,       // signed integer
    EING_UINT = 2,      // unsigned integer
    EING_DOUBLE = 4,    // signed decimal
    EING_UDOUBLE = 8,   // unsigned decimal
    EING_TEXT = 0xFFFF  // free text
  };
  // State words.
  enum : std::int16_t {
    STATUS_BENUTZER = 0,   // entered by the user, never overwritten by the program
    STATUS_VORSCHLAG = 2,  // proposal set by the program
    STATUS_BERECHNET = 3   // computed by the calculation
  };

  CWerte();
  CWerte(const CWerte& other);
  CWerte& operator=(const CWerte& other);
  ~CWerte() override;

  void Init(std::uint16_t nID, std::uint16_t nHelpID, std::uint16_t nPromptID, std::uint16_t nFlags,
            std::uint16_t nEingabeArt, std::uint16_t nEinheit, std::uint16_t nEinheitIntern,
            std::uint16_t nEinheitLabel, std::int16_t nStatus, std::uint16_t nGrenzMeldung, double dMin, double dMax,
            int bCheckGleich = 0);

  // The value as display text; `intern` asks for the internal unit without conversion.
  virtual void GetText(std::string& text, bool intern = false) = 0;
  // Takes a text typed by the user.
  virtual void SetText(const std::string& text) = 0;
  // The limit message (with "\r\n" where the kind adds it) or an empty text. `fehler` receives
  // the control id of a failing value, `fehlerFlag` is set to 1 on a violation.
  virtual void CheckLimits(std::string& meldung, CFehlerListe* fehler = nullptr, int* fehlerFlag = nullptr) = 0;

  std::string GetText(bool intern = false) {
    std::string s;
    GetText(s, intern);
    return s;
  }
  std::string CheckLimits() {
    std::string s;
    CheckLimits(s);
    return s;
  }

  // Links the value to the calculation state of the document that owns it (null: no document).
  // The owner passes its state down when it hands the value out to be shown or edited. A copy of
  // a value keeps the link (a copy made for editing belongs to the same document); assigning one
  // value to another keeps the target's link, since the number moves but the owner stays.
  void SetzeRechenstand(CRechenstand* stand) { m_pRechenstand = stand; }
  CRechenstand* GetRechenstand() const { return m_pRechenstand; }

  // Name of the display unit, empty for no unit or a key the unit table does not hold.
  std::string GetEinheitName() const;

  // Undo ring.
  bool CanUndo() const;
  bool Undo(std::string& text);
  void PushUndo(const std::string& text);
  // Walks the ring from the newest entry; one cursor serves all values.
  bool GetHistoryEntry(std::string& text, bool restart);

  // The undo size N of the process: read from [Global] "UndoSize" (default 0) at the first
  // construction of any value. Tests set it directly or reset it so the profile is read again;
  // only values constructed afterwards get the new ring size.
  static int GetUndoSize();
  static void SetUndoSizeForTest(int n);
  static void ResetUndoSizeForTest();

  std::uint16_t m_nID = 0;             // control id of the field
  std::uint16_t m_nHelpID = 0;         // help topic, 0 = the parent window's
  std::uint16_t m_nPromptID = 0;       // prompt line text, 0 = string 40
  std::uint16_t m_nFlags = 0;          // CMD_* field commands
  std::uint16_t m_nEingabeArt = 0;     // EING_* accepted characters
  std::int16_t m_nStatus = 0;          // STATUS_* state word
  std::uint16_t m_nEinheitLabel = 0;   // control id of the unit name beside the field, 0 = none
  std::uint16_t m_nEinheit = 0;        // display unit key, 0 = no unit
  std::uint16_t m_nEinheitIntern = 0;  // internal unit key, 0 = no unit
  std::uint16_t m_nGrenzMeldung = 0;   // string id of the limit message, 0 = not reported
  double m_dMin = 0.0;                 // lower limit [internal unit]
  double m_dMax = 0.0;                 // upper limit [internal unit]
  std::int32_t m_bGespeichert = 1;     // stored flag, only kept and copied
  std::int32_t m_bModified = 0;        // set by the edit when the text changed
  std::int32_t m_bCheckGleich = 0;     // 1: equal limits are checked as well
  std::vector<CUndoBuffer> m_Undo;     // ring, entry size()-1 the newest
  std::int32_t m_nUndoPos = -1;        // newest entry not yet returned by Undo, -1 = none

 private:
  CRechenstand* m_pRechenstand = nullptr;  // calculation state of the owning document, not owned

 protected:
  // True while the value's document holds a valid calculation (false for a value of no document).
  bool DokumentBerechnet() const { return m_pRechenstand != nullptr && m_pRechenstand->HatBerechnung(); }
  // Discards the calculation of the value's document, if it belongs to one.
  void VerwirfBerechnung() const {
    if (m_pRechenstand != nullptr) m_pRechenstand->VerwirfBerechnung();
  }
  // Common tail of every kind's record: state word, display unit, stored flag.
  void SerializeCommon(plat::Archive& ar);
  // Pushes the current display text when the field was modified (first step of SetText).
  void PushModifiedText();
};

// Links each of `werte` to `stand` (CWerte::SetzeRechenstand).
inline void SetzeRechenstand(CRechenstand* stand, std::initializer_list<CWerte*> werte) {
  for (CWerte* wert : werte) wert->SetzeRechenstand(stand);
}

class CWDouble : public CWerte {
 public:
  CWDouble() = default;
  CWDouble(const CWDouble&) = default;
  CWDouble& operator=(const CWDouble& other);

  using CWerte::CheckLimits;
  using CWerte::GetText;
  void GetText(std::string& text, bool intern = false) override;
  void SetText(const std::string& text) override;
  void CheckLimits(std::string& meldung, CFehlerListe* fehler = nullptr, int* fehlerFlag = nullptr) override;
  void Serialize(plat::Archive& ar) override;

  // Compact text with at most four decimals, padded with blanks to the four-decimal width.
  void GetShortText(std::string& text, bool blankForZero = false);
  std::string GetShortText(bool blankForZero = false) {
    std::string s;
    GetShortText(s, blankForZero);
    return s;
  }

  double m_dWert = 0.0;     // the value [internal unit]
  double m_dAnzeige = 0.0;  // last displayed or typed number [display unit]
};

class CWShort : public CWerte {
 public:
  CWShort() = default;
  CWShort(const CWShort&) = default;
  CWShort& operator=(const CWShort& other);

  using CWerte::CheckLimits;
  using CWerte::GetText;
  void GetText(std::string& text, bool intern = false) override;
  void SetText(const std::string& text) override;
  void CheckLimits(std::string& meldung, CFehlerListe* fehler = nullptr, int* fehlerFlag = nullptr) override;
  void Serialize(plat::Archive& ar) override;

  void GetShortText(std::string& text, bool blankForZero = false);
  std::string GetShortText(bool blankForZero = false) {
    std::string s;
    GetShortText(s, blankForZero);
    return s;
  }

  std::int32_t m_nWert = 0;  // the value
};

class CWString : public CWerte {
 public:
  CWString() = default;
  CWString(const CWString&) = default;
  CWString& operator=(const CWString& other);

  using CWerte::CheckLimits;
  using CWerte::GetText;
  void GetText(std::string& text, bool intern = false) override;
  void SetText(const std::string& text) override;
  void CheckLimits(std::string& meldung, CFehlerListe* fehler = nullptr, int* fehlerFlag = nullptr) override;
  void Serialize(plat::Archive& ar) override;

  std::string m_strWert;  // the text (UTF-8)
};
