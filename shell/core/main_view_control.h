// What the main view of a calculation window decides, without a window: which command a letter key,
// a clicked element or a closing input page leads to, which commands are enabled, what the sketch
// bar offers and which result the schematic is labelled with.
//
// The view itself only turns window events into calls of this class and carries out what it
// answers (posting commands, showing and hiding its windows). Keeping the rules here lets them be
// tested on the sample documents without a display, and keeps the wx view thin.
//
// The master dialog that hosts the input pages and the modeless module dialogs (fan, surface
// temperature) come from other parts of the program through the two small interfaces below;
// without them the module commands are disabled and a closing page changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/commands.h"

class CZenthorDoc;

namespace hauptansicht {

// The command ids of the main view are the program's (document/commands.h).
using namespace qkcmd;

// The module commands: each opens one module in the master dialog.
bool IstModulBefehl(int befehl);

// The hidden dialog that hosts the input pages of the modules.
class CMasterSteuerung {
 public:
  virtual ~CMasterSteuerung() = default;
  // Opens the module that `befehl` (a module command) names; the document's current indexes
  // name the heat generator, connecting piece or chimney section. false when it cannot.
  virtual bool OeffneModul(int befehl) = 0;
  // Closes the open module (its pages stored) and answers the command that opens it again
  // (0 when no module was open).
  virtual int SchliesseModul() = 0;
  virtual bool IstModulOffen() const = 0;
  // Asks the dialog to close (it posts its own end).
  virtual void BitteSchliessen() = 0;
  virtual void BaueBaumNeu() = 0;
  virtual void Zeige(bool sichtbar) = 0;
  virtual bool IstSichtbar() const = 0;
};

// A modeless module dialog of the view (fan or surface temperature).
class CModulDialog {
 public:
  virtual ~CModulDialog() = default;
  // The command that opens this dialog (ID_SAUGER or ID_OBERFLAECHENTEMPERATUR).
  virtual int Befehl() const = 0;
  // The document takes the dialog's data over with `ergebnis` (1 accepted, 2 cancelled);
  // `schliessend` when the dialog closes with it.
  virtual void Uebernimm(int ergebnis, bool schliessend) = 0;
  // Ends the dialog's own modal work without a close message (it stays on screen).
  virtual void Beende() = 0;
  virtual void Zeige(bool sichtbar) = 0;
};

// Where the master dialog and the module dialogs come from; set once by the program.
struct CAnsichtsDienste {
  std::function<std::unique_ptr<CMasterSteuerung>(CZenthorDoc& doc)> erzeugeMaster;
  std::function<std::unique_ptr<CModulDialog>(CZenthorDoc& doc, int befehl)> erzeugeModulDialog;
  // Runs the measures catalogue of the document and answers the command to post afterwards (the
  // optimisation or the calculation; 0 when nothing changed). Without it the measures are disabled.
  std::function<int(CZenthorDoc& doc)> zeigeMassnahmen;
  // Whether erzeugeModulDialog makes the dialog of `befehl`; unset: every module dialog. A
  // command whose dialog is not made stays disabled.
  std::function<bool(int befehl)> bietetModulDialog;
};
// Returns the previous set so that a test can restore it.
CAnsichtsDienste SetAnsichtsDienste(CAnsichtsDienste dienste);
const CAnsichtsDienste& GetAnsichtsDienste();

// A command the view posts: to itself, or to the main frame (new, open, save).
struct Gepostet {
  int befehl = 0;
  bool anRahmen = false;
  bool operator==(const Gepostet&) const = default;
};

// One entry of the sketch bar's list.
struct SkizzenListe {
  std::vector<unsigned> texte;  // string ids 239 to 242, one per result record
  int gemerkt = -1;             // index of the full-load entry with the secondary-air device active
};

// The rules over one document. Posting is a callback so that the view can queue real events.
class CAnsichtsSteuerung {
 public:
  using Poster = std::function<void(const Gepostet&)>;
  CAnsichtsSteuerung(CZenthorDoc& doc, Poster poster);
  ~CAnsichtsSteuerung();
  CAnsichtsSteuerung(const CAnsichtsSteuerung&) = delete;
  CAnsichtsSteuerung& operator=(const CAnsichtsSteuerung&) = delete;

  CZenthorDoc& Dokument() { return m_doc; }

  // Makes the master dialog through the registered service (once); false without one.
  bool ErzeugeMaster();
  CMasterSteuerung* Master() { return m_pMaster.get(); }
  CModulDialog* ModulDialog() { return m_pModulDialog.get(); }
  int GemerkterBefehl() const { return m_nGemerkt; }

  // Letter key (its key code, 'A' to 'Z'): true when it was turned into a posted command; a
  // refused L or M and every other key answer false (the framework handles them).
  bool Taste(int taste);
  // An element of the schematic was clicked (message 1031): sets the document's current index
  // and posts the element's command.
  void ElementGeklickt(int art, std::intptr_t parameter);
  // The command a click on an element of kind `art` posts (0 for none), and whether that click
  // opens something now: only then does the view invite the click.
  static int KlickBefehl(int art);
  bool KlickWirkt(int art) const;
  // Before a hit element's message is posted: an open module dialog is taken over as accepted
  // and closed.
  void VorElementKlick();
  // An input page or module dialog closes with `ergebnis` and the close code `code`.
  void DialogSchliesst(int ergebnis, int code);
  // Commands 41033 and 41037: an open module dialog is taken over and closed, then the dialog
  // of `befehl` is made.
  void OeffneModulDialog(int befehl);
  // A module command (IstModulBefehl): the document's current index is reset when out of range,
  // then the master dialog opens the module. false when nothing was opened.
  bool OeffneModul(int befehl);

  // Enable state of a command of the view; nullopt for commands the view does not handle.
  std::optional<bool> IstAktiv(int befehl) const;

  // The sketch bar's entries for the document's results (empty when not calculated).
  SkizzenListe SkizzenEintraege() const;
  // Display mode of a single occupancy's drawing: the selected record's flags × 65536 plus the
  // low 16 bits of the current result index.
  int AnzeigeModus() const;

  // The automatic result information ([Global] "Info").
  bool InfoAutomatik() const { return m_bInfoAutomatik; }
  void SchalteInfoAutomatik();

 private:
  void Poste(int befehl, bool anRahmen = false) {
    if (m_poster) m_poster({befehl, anRahmen});
  }
  void SchliesseModulDialog(int ergebnis, bool beenden, bool schliessen);

  CZenthorDoc& m_doc;
  Poster m_poster;
  std::unique_ptr<CMasterSteuerung> m_pMaster;
  std::unique_ptr<CModulDialog> m_pModulDialog;
  int m_nGemerkt = 0;  // the command that reopens the module dialog or the closed module
  bool m_bInfoAutomatik = true;
};

}  // namespace hauptansicht
