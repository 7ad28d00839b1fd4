// The book panel's tab strip as it paints, each tab active in turn and with
// the pointer over another, light and dark, compared pixel by pixel with
// stored pictures (tests/feeds/golden).
#include "feeds/abas_livro.h"

#include "support/caminhos_teste.h"
#include "support/imagem_guardada.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(AbasLivroImagem, CadaAbaAtivaClaraEEscura) {
  struct Caso {
    int ativa, sobre;
  } casos[] = {{1, 0}, {2, 3}, {3, 1}};
  for (bool claro : {true, false}) {
    for (const Caso& k : casos) {
      const std::string nome =
          "abas_" + std::to_string(k.ativa) + "_" + std::to_string(k.sobre) + (claro ? "_claro" : "_escuro");
      SCOPED_TRACE(nome);
      // The panel's width, the strip's fixed height.
      QImage imagem(318, 20, QImage::Format_RGB32);
      imagem.fill(Qt::magenta);
      {
        QPainter g(&imagem);
        PintaAbasLivro(g, imagem.size(), QApplication::font(), claro, k.ativa, k.sobre);
      }
      // The caption under the pointer is lit in a colour of its own.
      const QRgb aceso = claro ? qRgb(255, 0, 0) : qRgb(255, 255, 0);
      bool temAceso = false;
      for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) temAceso |= imagem.pixel(x, y) == aceso;
      EXPECT_EQ(temAceso, k.sobre != 0);
      const std::filesystem::path guardada = QuorvexCaminhoFonte("tests/feeds/golden");
      teste::ComparaImagemGuardada(nome, guardada / (nome + ".png"),
                                   std::filesystem::path(QuorvexPastaBuild()) / "tests/feeds/golden_novo" / (nome + ".png"),
                                   imagem);
    }
  }
}

}  // namespace
}  // namespace qv
