// The example jobs the report tests print: the shipped example form with result lines in groups,
// and the test form with drawn objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"
#include "report_test_support.h"

namespace report_test {

using namespace plat::report;

inline void DefineExampleValues(Job& job) {
  job.DefineVariableStart();
  job.DefineVariable("AnwName1", "Muster & Söhne GmbH");
  job.DefineVariable("AnwName2", "Schornsteinbau <Nord> {Büro}");
  job.DefineVariable("Kopfdruck", "1", ValueKind::Boolean);
  job.DefineVariable("EmpName1", "Familie Müller");
  job.DefineVariable("EmpName2", "");
  job.DefineVariable("EmpStr", "Hauptstraße 1");
  job.DefineVariable("EmpPLZOrt", "12345 Beispielstadt");
  job.DefineVariable("PrNr", "2024-017");
  job.DefineFieldStart();
  job.DefineField("InfoFlag", "1", ValueKind::Number);
  for (const char* name : {"Header", "Info1", "Bezeichnung", "Einheit", "Wert1", "Summe"}) job.DefineField(name, name);
}

// Prints a result line and follows the page-full protocol; counts the "page full" answers.
inline int PrintRow(Job& job, bool checkPages) {
  int fulls = 0, result;
  while ((result = job.PrintFields()) == kPageFull) {
    ++fulls;
    const int before = job.CurrentPage();
    EXPECT_EQ(job.Print(), kOk);
    if (checkPages) {
      EXPECT_EQ(job.CurrentPage(), before + 1);
    }
    if (fulls > 3) {
      ADD_FAILURE() << "a line does not fit on an empty page";
      break;
    }
  }
  EXPECT_EQ(result, kOk) << job.LastError();
  return fulls;
}

// `rows` value lines in chapters of 50 (the form prints a chapter line when the field Header
// changes), an info line before every 20, then the table's end with its sum line.
inline int PrintExampleRows(Job& job, int rows, bool checkPages) {
  int fulls = 0;
  for (int i = 1; i <= rows; ++i) {
    job.DefineField("Header", plat::Format("Kapitel %d", (i - 1) / 50 + 1));
    if (i % 20 == 1) {
      job.DefineField("InfoFlag", "1", ValueKind::Number);
      job.DefineField("Info1", plat::Format("Gruppe %d", i / 20 + 1));
      fulls += PrintRow(job, checkPages);
    }
    job.DefineField("InfoFlag", "0", ValueKind::Number);
    job.DefineField("Bezeichnung", plat::Format("Position %d", i));
    job.DefineField("Einheit", i % 2 ? "Pa" : "K");
    job.DefineField("Wert1", plat::Format("%d,%d", i * 3, i % 10));
    fulls += PrintRow(job, checkPages);
  }
  job.DefineField("Summe", "1.234,5");
  int result;
  while ((result = job.PrintFieldsEnd()) == kPageFull) ++fulls;
  EXPECT_EQ(result, kOk);
  return fulls;
}

inline void DefineCallbackFormValues(Job& job) {
  job.DefineVariableStart();
  job.DefineVariable("LangText", "0", ValueKind::Boolean);
  job.DefineVariable("Langtext", "");
  job.DefineVariable("Bemerk", "0", ValueKind::Boolean);
  job.DefineVariable("SkizzeMETA", Picture{});
  job.DefineFieldStart();
  job.DefineField("Text", "Text");
  job.DefineField("Wert", "Wert");
  job.DefineField("Bemerkung", "", ValueKind::RichText);
  job.DefineField("Summe", "Summe");
}

}  // namespace report_test
