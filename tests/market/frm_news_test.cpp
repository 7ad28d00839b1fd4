#include "market/frm_news.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "support/espera_eventos.h"
#include "support/janela_modal.h"

namespace qv {
namespace {

const std::string kS = "\xA6";

std::string RegistroNoticia(const std::string& data, const std::string& hora, const std::string& tipo,
                            const std::string& editorial, const std::string& titulo) {
  return data + kS + hora + kS + tipo + kS + editorial + kS + titulo + "*";
}

TEST(ListaNoticias, LinhasDoServico) {
  const std::string r = RegistroNoticia("20090315", "143210", "Ag. Brasil", "Economia", "<b>Juros</b> sobem") +
                        RegistroNoticia("15/03/2009", "14:35", "Valor Online", "Mercados/A\xE7\xF5" "es",
                                        "<i>D\xF3lar</i> <u>cai</u>") +
                        "20090316" + kS + "0900";  // cut short: not a row
  const std::vector<std::string> l = LinhasNoticias(r);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], "15/03/2009 - 14:32:10 - AB Economia  -  Juros sobem");
  EXPECT_EQ(l[1], "15/03/2009 - 14:35 - VO Mercados  -  D\xF3lar <u>cai</u>");
  EXPECT_TRUE(LinhasNoticias("0").empty());
  EXPECT_TRUE(LinhasNoticias("").empty());

  struct {
    const char* linha;
    const char *dia, *hora, *fonte, *titulo;
  } itens[] = {{"15/03/2009 - 14:32:10 - AB Economia  -  headline text", "15/03/2009", "14:32", "Ag. Brasil",
                "headline text"},
               {"15/03/2009 - 14:35 - VO Mercados  -  Dólar - hoje", "15/03/2009", "14:35", "Valor Online",
                "Dólar - hoje"}};
  for (const auto& c : itens) {
    const ItemNoticia i = ItemDaLinha(c.linha);
    EXPECT_EQ(i.dia, c.dia);
    EXPECT_EQ(i.hora, c.hora);
    EXPECT_EQ(i.fonte, c.fonte);
    EXPECT_EQ(i.titulo, c.titulo);
  }
}

class FonteNoticiasGravada : public FonteNoticias {
 public:
  std::optional<std::string> ListaNoticias(const std::string& fontes, const std::string& linhas,
                                           const std::string& data, const std::string& filtro) override {
    pedidos.push_back(fontes + "#" + linhas + "#" + data + "#" + filtro);
    return resposta;
  }
  void AbreNoticia(const ItemNoticia& item) override { abertos.push_back(item); }
  std::vector<std::string> pedidos;
  std::vector<ItemNoticia> abertos;
  std::optional<std::string> resposta;
};

TEST(FrmNews, ProcuraComOFiltroEAbreOItem) {
  FonteNoticiasGravada fonte;
  fonte.resposta = RegistroNoticia("20090315", "143210", "Ag. Brasil", "Economia", "Juros sobem");
  frmNews janela(fonte);
  janela.show();
  janela.activateWindow();
  janela.CarregaNoticias();
  ASSERT_EQ(fonte.pedidos.back(), "Ag. Brasil|Valor Online|#050##");
  ASSERT_EQ(janela.Lista()->count(), 1);

  // The filter typed where the keys go, "any of the words".
  auto* texto = janela.findChild<QCheckBox*>("chkTexto");
  texto->setChecked(true);
  auto* filtro = janela.findChild<QLineEdit*>("txtFiltro");
  filtro->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return filtro->hasFocus(); }, 5000));
  teste::DigitaNoFoco("alta dolar");
  janela.findChild<QCheckBox*>("chkNot0")->setChecked(false);
  janela.findChild<QCheckBox*>("chkNot1")->setChecked(false);  // the last one brings Ag. Brasil back
  janela.CarregaNoticias();
  EXPECT_EQ(fonte.pedidos.back(), "Ag. Brasil|#050##alta\xC2\xA3" "dolar");

  // "0": no list; an empty reply keeps the rows.
  fonte.resposta = "";
  janela.CarregaNoticias();
  EXPECT_EQ(janela.Lista()->count(), 1);
  fonte.resposta = "0";
  janela.CarregaNoticias();
  EXPECT_EQ(janela.Lista()->count(), 0);

  fonte.resposta = RegistroNoticia("20090315", "143210", "Ag. Brasil", "Economia", "Juros sobem");
  janela.CarregaNoticias();
  QListWidget* lista = janela.Lista();
  lista->setCurrentRow(0);
  const QPoint ponto = lista->visualItemRect(lista->item(0)).center();
  // A double click as the window system sends it: press, release, the
  // double click, release.
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons botoes = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, ponto, lista->viewport()->mapToGlobal(ponto), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &e);
  }
  ASSERT_EQ(fonte.abertos.size(), 1u);
  EXPECT_EQ(fonte.abertos[0].titulo, "Juros sobem");
  EXPECT_EQ(fonte.abertos[0].fonte, "Ag. Brasil");
  EXPECT_EQ(fonte.abertos[0].hora, "14:32");
}

}  // namespace
}  // namespace qv
