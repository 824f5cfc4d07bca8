// The surface-temperature report: print, preview or export of one surface-temperature check.
//
// It follows the calculation report (same letterhead variables, same page-full handling, same
// printer modes) but prints only the check's remark and result lines on its own form
// ("Formular1_OFT"), with the sketch of flue, insulation and building wall and the check's
// temperature diagram drawn through the notification callback. The check dialog creates one for
// each print command.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "exchange/report_print_job.h"
#include "foundation/object_array.h"
#include "platform/report/report.h"

class CZenthorDoc;
class COberflTemp;

class COFTDruck : public CDruckauftrag {
 public:
  explicit COFTDruck(plat::report::OwnerWindow parent = nullptr);
  ~COFTDruck() override;
  COFTDruck(const COFTDruck&) = delete;
  COFTDruck& operator=(const COFTDruck&) = delete;

  // One print, preview or export of `check` (modes as CZntPrint::Print; -1 opens the options
  // dialog). 0 when the run ended normally or was cancelled in the dialog, negative after a failure
  // (the message was shown and is in LetzterFehler()).
  int Drucken(int modus, CZenthorDoc& doc, COberflTemp& check, const std::string& format, const std::string& datei,
              const std::string& ordner);
  // Opens the job on the report's form (written to `projekt`) and declares variables and fields;
  // -1 when no job could be opened.
  int OpenJob(std::string& projekt, CZenthorDoc& doc);
  void DefineKopfVariablen(CZenthorDoc& doc);
  // "@PRJNR@", "@ANREDE@" and "@ANREDENAME@" (first occurrence, any case); carriage returns become blanks.
  static void ReplacePlatzhalter(std::string& text, CZenthorDoc& doc);
  int PrintZeilen(COberflTemp& check);
  static plat::report::NoticeAnswer NotifyCallback(plat::report::Notice& notice, CZenthorDoc& doc,
                                                   const COberflTemp* check);

 private:
  CObjektArray m_arrZeilen;
  const COberflTemp* m_pCheck = nullptr;  // the check being printed, while Drucken runs
};

// The report sketch of the check: a rectangular flue in a corner against an insulating layer on a
// building component, the numbers (1) to (4) of the result lines and the point of the surface
// temperature, drawn into `rect`.
void ZeichneOberflaechenSkizze(plat::report::Canvas& canvas, const plat::report::Rect& rect);
// The check's temperature curve from the flue gas through the layer groups to the surface.
void ZeichneOberflaechenDiagramm(const COberflTemp& check, plat::report::Canvas& canvas,
                                 const plat::report::Rect& rect);
