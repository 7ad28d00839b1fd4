// The picture's deliveries without a window: the name offered, the format a
// chosen name gives, and files written whole.
#include "menus/captura_grafico.h"

#include "support/pasta_temporaria.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::LeArquivo;
using teste::PastaTemporaria;

TEST(CapturaGrafico, NomeOferecidoEFormatoPeloNome) {
  EXPECT_EQ(NomeSugeridoImagem("PETR4 (D) - PETROBRAS PN - Quorvex - https://q", "15/03/24"),
            "PETR4 (D) - PETROBRAS PN - 15-03-24");
  EXPECT_EQ(NomeSugeridoImagem("WIN (5) - MINI - Quorvex - x", "15/03/24 10:15"), "WIN (5) - MINI - 15-03-24");
  const std::vector<std::pair<std::string, bool>> casos = {
      {"/a/grafico.jpg", true}, {"/a/grafico.JPG", true}, {"/a/g.Jpg", true},
      {"/a/grafico.bmp", false}, {"/a/grafico.png", false}, {"/a/grafico", false},
      {"/a/grafico.jpeg", false}, {"jpg", false}};
  for (const auto& [nome, jpeg] : casos) EXPECT_EQ(NomeDeJpeg(nome), jpeg) << nome;
  EXPECT_EQ(ArquivoImagemWeb("/p", "PETR4", "15/03/2024 10:05:07"), "/p/PETR415-03-2024_10.05.07.jpg");
}

QImage Figura() {
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int x = 0; x < 40; ++x) img.setPixel(x, x * 30 / 40, qRgb(255, 0, 0));
  return img;
}

// A bitmap and a rich-text document hold the picture; a file that cannot be
// written leaves the one already there as it was.
TEST(CapturaGrafico, ArquivosGravadosInteiros) {
  PastaTemporaria temporaria;
  const std::string pasta = temporaria.Arquivo("img");
  std::filesystem::create_directories(pasta);
  auto arquivo = [&](const std::string& nome) { return pasta + "/" + nome; };
  const std::string bmp = arquivo("g.png");  // any name but .jpg is a bitmap
  ASSERT_TRUE(GravaBitmap(Figura(), bmp));
  QImageReader leitor(QString::fromStdString(bmp));
  EXPECT_EQ(leitor.format(), "bmp");
  const QImage lida = leitor.read();
  EXPECT_EQ(lida.size(), QSize(40, 30));
  EXPECT_EQ(lida.pixel(20, 15), qRgb(255, 0, 0));

  const std::string rtf = DocumentoRtfDaImagem(Figura());
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("\\pngblip\\picw40\\pich30\\picwgoal600\\pichgoal450"), std::string::npos);
  EXPECT_NE(rtf.find("89504e470d0a1a0a"), std::string::npos);  // the PNG signature, as hex

  const std::string doc = arquivo("g.rtf");
  teste::GravaArquivo(doc, "anterior");
  EXPECT_FALSE(GravaDocumentoRtf(QImage(), doc));
  EXPECT_FALSE(GravaBitmap(Figura(), arquivo("nao/existe/g.bmp")));
  EXPECT_EQ(LeArquivo(doc), "anterior");
  ASSERT_TRUE(GravaDocumentoRtf(Figura(), doc));
  EXPECT_EQ(LeArquivo(doc), rtf);
  // Nothing left beside the files.
  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(pasta))
    nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"g.png", "g.rtf"}));
}

}  // namespace
}  // namespace qv
