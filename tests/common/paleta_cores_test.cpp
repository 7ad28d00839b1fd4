#include "common/paleta_cores.h"
#include "common/preenche_cores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace qv {
namespace {

struct Linha {
  const char* nome;
  int figura;
  int r, g, b;
  uint32_t valor;
};

// The palette in picker order, as the users have always seen it.
constexpr Linha kTabela[20] = {
    {"Amarelo", 12, 255, 255, 0, 65535},
    {"Azul", 13, 0, 0, 255, 16711680},
    {"Branco", 16, 255, 255, 255, 16777215},
    {"Preto", 1, 0, 0, 0, 0},
    {"Verde", 3, 0, 192, 0, 49152},
    {"Vermelho", 10, 255, 0, 0, 255},
    {"Bordô", 2, 128, 0, 0, 128},
    {"Verde-oliva", 4, 128, 128, 0, 32896},
    {"Azul-marinho", 5, 0, 0, 128, 8388608},
    {"Roxo", 6, 128, 0, 128, 8388736},
    {"Azul-petróleo", 7, 0, 128, 128, 8421376},
    {"Cinza", 8, 128, 128, 128, 8421504},
    {"Prateado", 9, 192, 192, 192, 12632256},
    {"Verde-limão", 11, 0, 255, 0, 65280},
    {"Fúcsia", 14, 255, 0, 255, 16711935},
    {"Azul-piscina", 15, 0, 255, 255, 16776960},
    {"Azul-esverdeado", 17, 0, 160, 128, 8429568},
    {"Dourado", 18, 170, 170, 112, 7383722},
    {"Laranja-claro", 19, 255, 192, 128, 8438015},
    {"Laranja-escuro", 20, 255, 128, 0, 33023},
};

TEST(PaletaCores, NomesCoresEOrdem) {
  const auto& paleta = PaletaCores();
  for (size_t k = 0; k < 20; ++k) {
    const auto& t = kTabela[k];
    SCOPED_TRACE(t.nome);
    EXPECT_EQ(paleta[k].Nome, t.nome);
    EXPECT_EQ(paleta[k].Figura, t.figura);
    EXPECT_EQ(paleta[k].Vermelho, t.r);
    EXPECT_EQ(paleta[k].Verde, t.g);
    EXPECT_EQ(paleta[k].Azul, t.b);
    EXPECT_EQ(paleta[k].Valor, t.valor);
    EXPECT_EQ(CorRGB(t.nome), t.valor);
  }
}

TEST(PaletaCores, NomeForaDaTabelaNaoTemValor) {
  for (const char* nome : {"verde", "VERDE", "", "Verde ", "Bordo", "Azul-Marinho"}) {
    EXPECT_FALSE(CorRGB(nome)) << nome;
  }
  EXPECT_EQ(CorRGB("Verde-limão"), 65280u);
  EXPECT_EQ(CorRGB("Verde"), 49152u);
  EXPECT_EQ(CorRGB("nada").value_or(0), 0u);
}

TEST(PaletaCores, PreencheOSeletor) {
  QComboBox seletor;
  PreencheCores(&seletor);
  ASSERT_EQ(seletor.count(), 20);
  EXPECT_GE(seletor.view()->minimumWidth(), 150);
  for (int k = 0; k < 20; ++k) {
    const auto& t = kTabela[k];
    SCOPED_TRACE(t.nome);
    EXPECT_EQ(seletor.itemText(k), QString::fromUtf8(t.nome));
    EXPECT_EQ(seletor.itemData(k).toString(), QString::fromUtf8(t.nome));
    EXPECT_EQ(seletor.itemData(k, Qt::UserRole + 1).toULongLong(), t.valor);
    const QImage amostra = seletor.itemIcon(k).pixmap(16, 16).toImage();
    ASSERT_FALSE(amostra.isNull());
    EXPECT_EQ(amostra.pixelColor(8, 8), QColor(t.r, t.g, t.b));
  }
  EXPECT_EQ(seletor.findData(QStringLiteral("Azul-petróleo")), 10);
}

}  // namespace
}  // namespace qv
