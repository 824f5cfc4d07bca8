// The services of the database context beside opening and closing: the heat-generator database
// version, the manufacturers' refresh after a database update and the phonetic name key.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

#include "foundation/database.h"
#include "foundation/helpers.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

int CDatenbank::GetDBVersion() {
  if (m_nDBVersion != -1) return m_nDBVersion;
  // The raw header, not an open table: the version is shown even when the table is locked by
  // another program or not open at all. Always the folder of kind W, whatever "WithDBPfad" says.
  int version = 0;
  const std::string file = FindTableFile(GetDataPath("W") + "/WAERMEDB");
  const int fd = file.empty() ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    unsigned char header[32] = {};
    std::size_t got = 0;
    while (got < sizeof header) {
      const ssize_t n = ::read(fd, header + got, sizeof header - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Offset 12 is reserved in the dBASE IV header; the database's maker keeps its version there.
    if (got == sizeof header)
      version = static_cast<std::int16_t>(static_cast<std::uint16_t>(header[12] | (header[13] << 8)));
  }
  m_nDBVersion = version;
  return m_nDBVersion;
}

void CDatenbank::WriteWaermeListe() {
  CTabBase* herstell = GetTable(ETab::kHerstell);
  CTabBase* waerme = GetTable(ETab::kWaerme);
  if (!herstell || !herstell->IsOpen() || !waerme || !waerme->IsOpen()) return;

  // Bound here by name, so the refresh needs nothing of the table classes but their files.
  CNumericCol vonwas("VONWAS"), hnr("HNR");
  CCharCol name("HERSTELLER"), brst("BRST");
  plat::dbase::Table& data = *herstell->Data();
  vonwas.Bind(data);
  hnr.Bind(data);
  name.Bind(data);
  brst.Bind(data);
  if (!vonwas.IsBound()) return;

  herstell->SelectTag("KEY_V");
  const bool fuelTag = waerme->SelectTag("KEY_H_B_E") == db::kSuccess;
  if (fuelTag && name.IsBound() && brst.IsBound()) {
    for (int rc = herstell->SeekDouble(1); rc == db::kSuccess && vonwas.Double() == 1.0; rc = herstell->Skip(1)) {
      // The key of KEY_H_B_E (HERSTELLER+STR(BRST)): the name padded to the field's 50
      // characters as stored (Windows-1252, one byte per character), then the fuel number.
      std::string padded = plat::Utf8ToCp1252(name.Text());
      if (padded.size() < 50) padded.append(50 - padded.size(), ' ');
      const std::string prefix = plat::Cp1252ToUtf8(padded);
      std::string list;
      for (int fuel = 0; fuel < 20; ++fuel)
        if (waerme->Seek(prefix + plat::Format("%10d", fuel)) == db::kSuccess) list += plat::Format("%02d;", fuel);
      brst.Assign(list);
      herstell->Flush();
    }
  }
  if (hnr.IsBound()) {
    long number = 5000;
    for (int rc = herstell->SeekDouble(1); rc == db::kSuccess && vonwas.Double() == 1.0; rc = herstell->Skip(1)) {
      hnr.assignLong(number++);
      herstell->Flush();
    }
  }
  herstell->Flush();
  herstell->Reindex();
  herstell->SelectTag("PRIMARY");
  waerme->SelectTag("KEY_H");
}

std::string CDatenbank::NamePhoneticKey(std::string_view name) {
  if (name.empty()) return {};
  // One byte per character, as the key was always built on the stored (Windows-1252) text.
  const std::string s = plat::Utf8ToCp1252(plat::ToUpper(name));
  const std::size_t n = s.size();
  auto digit = [](char c) -> char {
    static constexpr struct {
      const char* letters;
      char digit;
    } kGroups[] = {{"BP", '1'}, {"GKQX", '2'}, {"DT", '3'}, {"L", '4'}, {"MN", '5'},
                   {"R", '6'},  {"CZS", '7'},  {"J", '8'},  {"FV", '9'}};
    for (const auto& g : kGroups)
      for (const char* p = g.letters; *p; ++p)
        if (*p == c) return g.digit;
    return 0;
  };

  std::string key(1, s[0]);
  std::size_t i = 1;
  bool havePrevious = false;  // the first character never counts as the previous one
  char previous = 0;
  while (key.size() < 4) {
    // A run of the previous character is coded once; the last character is always looked at.
    if (havePrevious && i + 1 < n)
      while (s[i] == previous && i + 1 < n) ++i;
    if (i < n) {
      const char c = s[i];
      if (const char d = digit(c)) key += d;
      previous = c;
      havePrevious = true;
    } else {
      key += '0';
    }
    ++i;
  }
  return plat::Cp1252ToUtf8(key);
}
