// The seam between a document window and the views it shows.
//
// A document window is split in two panes: the HTML pane on the left and the main view on the
// right. The window does not know those views; whoever supplies them registers a factory with the
// application, and the window asks it for each pane. A pane that is not supplied is a plain panel,
// so the window works before and without its views.
#pragma once

#include <functional>

class CZenthorDoc;
class wxWindow;

// What the window tells the view of its document. A view implements it when it has something to
// do at these moments; the window holds no ownership (the view is a child window).
class CDokumentAnsicht {
 public:
  virtual ~CDokumentAnsicht() = default;
  // The window is about to close with `code` (-3: the document window closes). False keeps it
  // open (a modeless input page that refused to close).
  virtual bool OnSchliessen(int code) = 0;
  // The document changed; `hint` says what (2: the document was closed and reopened).
  virtual void OnAktualisieren(int hint) = 0;
  // The window became the active calculation window (or stopped being it).
  virtual void OnAktivieren(bool /*aktiv*/) {}
};

struct CAnsichtsFabrik {
  // Makes a pane as a child of `eltern` for `doc`; null leaves the placeholder.
  using Fabrik = std::function<wxWindow*(wxWindow* eltern, CZenthorDoc& doc)>;
  Fabrik htmlBereich;   // left pane
  Fabrik hauptAnsicht;  // right pane
};
