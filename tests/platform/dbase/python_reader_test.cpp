// A table written by this layer, read back by an independent dBASE reader (python3-dbf).
#include <cstdio>

#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

// Writes a table through the db layer, closes it, and has a Python process print its records, so
// the bytes on disk are judged by a reader other than the layer itself. RunCommand collects the
// child's standard output and hands back the raw pclose status. The test uses it twice: first to
// skip when the dbf module cannot be imported, then to require exit status 0 before the printed
// text is compared.
std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  status = ::pclose(p);
  return out;
}

class PythonReaderTest : public DbaseTest {};

TEST_F(PythonReaderTest, IndependentReaderSeesEveryField) {
  int status = 0;
  RunCommand("/usr/bin/python3 -c 'import dbf' 2>/dev/null", status);
  // Any nonzero status skips, including the -1 that RunCommand sets when popen itself fails.
  if (status != 0) GTEST_SKIP() << "python3-dbf is not installed";

  {
    auto t = db::Table::Create(ctx, Path("EXPORT"),
                               {{"NAME", 'C', 20, 0},
                                {"ANZAHL", 'N', 5, 0},
                                {"PREIS", 'N', 9, 2},
                                {"DICHTE", 'F', 10, 4},
                                {"AKTIV", 'L', 1, 0},
                                {"DATUM", 'D', 8, 0}});
    ASSERT_TRUE(t);
    auto add = [&](const char* name, long n, double preis, double dichte, const char* aktiv, const char* datum) {
      ASSERT_EQ(t->AppendBlank(), db::kSuccess);
      t->GetField("NAME").Assign(name);
      t->GetField("ANZAHL").AssignLong(n);
      t->GetField("PREIS").AssignDouble(preis);
      t->GetField("DICHTE").AssignDouble(dichte);
      t->GetField("AKTIV").Assign(aktiv);
      t->GetField("DATUM").Assign(datum);
    };
    add("Größe Ölofen", 42, 1234.5, 0.0012, "T", "20240229");
    add("Schornstein €", -7, -0.25, 7850, "F", "19991231");
    add("gelöscht", 1, 1, 1, "T", "20000101");
    // Delete acts on the record appended last, which is why just the third expected line starts
    // with '*'.
    t->Delete();
    ASSERT_EQ(t->AppendBlank(), db::kSuccess);  // a blank record: every value empty
    ASSERT_EQ(t->Flush(), db::kSuccess);
  }
  std::string script = std::string(QK_SOURCE_DIR) + "/tests/platform/dbase/read_with_python_dbf.py";
  // The block above has already destroyed the table, so the script opens a closed file. 2>&1 puts
  // its error text into out, where the status assertion can show it.
  std::string out = RunCommand("/usr/bin/python3 '" + script + "' '" + Path("EXPORT.DBF") + "' 2>&1", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out,
            " name=Größe Ölofen anzahl=42 preis=1234.5 dichte=0.0012 aktiv=True datum=2024-02-29\n"
            " name=Schornstein € anzahl=-7 preis=-0.25 dichte=7850.0 aktiv=False datum=1999-12-31\n"
            "*name=gelöscht anzahl=1 preis=1.0 dichte=1.0 aktiv=True datum=2000-01-01\n"
            " name= anzahl=None preis=None dichte=None aktiv=None datum=None\n");
}

}  // namespace
