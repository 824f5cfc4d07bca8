// The tender program's dialog templates and menus (resources/tender), in a resource store of their
// own: their numbers repeat the calculation program's (100, 437 ...), so the two sets never share
// one lookup. The common dialogs of the window library keep theirs in the toolkit's global store.
#pragma once

class wxXmlResource;

// The store, loaded at the first call (after the window library's resources).
wxXmlResource& VelkRessourcen();
