// What other parts of the tender program do after a tender file was read or written.
//
// The model knows that these steps come, not how they are done: the GAEB export lives with the
// tender output and the portal interface file with the program's start-up modes. Each fills its
// function when the program starts; an empty function does nothing, so a document works on its
// own (tests, tools). The application object owns the one set of the process.
#pragma once

#include <functional>
#include <string>

class CVELKDoc;

struct CVELKDocHooks {
  // After a tender file was written and renamed into place; `datei` is the path of that file.
  // The GAEB automatic export decides from its own settings whether it writes anything.
  std::function<void(CVELKDoc& doc, const std::string& datei)> GaebAutoSave;
  // After every reading and every writing of a tender file: the project number and the full path
  // of the file read or written (the portal interface write-back).
  std::function<void(CVELKDoc& doc, const std::string& projektNr, const std::string& datei)> WritePortInfo;
};
