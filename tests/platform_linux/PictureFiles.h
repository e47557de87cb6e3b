/*
 * Helpers that encode a picture in memory and put bytes on disk for tests that load by path.
 */
#pragma once
#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorvel {

// The file `name` in the tests' data folder, holding `bytes`; its path.
inline std::string WriteFixture(const std::string& name, const std::vector<uint8_t>& bytes) {
  // XDG_DATA_HOME must be set before the call, as a string cannot be built from a null pointer.
  const std::string path = std::string(std::getenv("XDG_DATA_HOME")) + "/" + name;
  std::filesystem::create_directories(std::getenv("XDG_DATA_HOME"));
  // The temporary stream closes at the end of this statement, so the file is complete when its
  // path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

inline std::vector<uint8_t> QtEncoded(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return {data.begin(), data.end()};
}

}  // namespace zorvel
