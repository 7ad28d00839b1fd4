#pragma once
// A painted picture compared pixel by pixel with a stored one.
//
// QUORVEX_REGENERA_GOLDEN=1 rewrites the stored picture from this run;
// otherwise a missing or differing picture fails and this run's picture is
// written to the review path for a look.
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::teste {

inline void ComparaImagemGuardada(const std::string& nome, const std::filesystem::path& guardadaEm,
                                  const std::filesystem::path& revisaoEm, const QImage& imagem) {
  if (const char* r = std::getenv("QUORVEX_REGENERA_GOLDEN"); r && std::string(r) == "1") {
    std::filesystem::create_directories(guardadaEm.parent_path());
    ASSERT_TRUE(imagem.save(QString::fromStdString(guardadaEm.string()), "PNG"));
    return;
  }
  const auto guardaNova = [&] {
    std::filesystem::create_directories(revisaoEm.parent_path());
    imagem.save(QString::fromStdString(revisaoEm.string()), "PNG");
    return revisaoEm.string();
  };
  const QImage guardada(QString::fromStdString(guardadaEm.string()));
  if (guardada.isNull()) FAIL() << guardadaEm << " is missing; this run's picture is " << guardaNova();
  const QImage esperada = guardada.convertToFormat(QImage::Format_RGB32);
  const QImage atual = imagem.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(esperada.size(), atual.size()) << nome << "; this run's picture is " << guardaNova();
  int diferentes = 0;
  QPoint primeiro;
  for (int y = 0; y < atual.height(); ++y)
    for (int x = 0; x < atual.width(); ++x)
      if (atual.pixel(x, y) != esperada.pixel(x, y) && diferentes++ == 0) primeiro = QPoint(x, y);
  if (diferentes > 0)
    FAIL() << nome << ": " << diferentes << " pixels differ, the first at (" << primeiro.x() << ", " << primeiro.y()
           << "); this run's picture is " << guardaNova();
}

}  // namespace qv::teste
