/*
 * Checks the news window from the service's raw reply to the alarm. The pure functions come first:
 * LinhasNoticias turns a reply into list rows, and ItemDaLinha reads a row back into day, time,
 * source and title. The window tests then use a recording source that hands out a prepared reply
 * and keeps each request, opened item and sound. Each CarregaNoticias call makes one request and
 * compares its result with the load before, so the order of loads within a test matters.
 */
#include "market/frm_news.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/armazem_config.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"
#include "support/janela_modal.h"

namespace qv {
namespace {

const std::string kS = "\xA6";

// Builds one record as the service sends it: five fields with kS between them and a closing "*".
// The "*" is what completes a record, so a reply of several records is just their concatenation.
std::string RegistroNoticia(const std::string& data, const std::string& hora, const std::string& tipo,
                            const std::string& editorial, const std::string& titulo) {
  return data + kS + hora + kS + tipo + kS + editorial + kS + titulo + "*";
}

TEST(ListaNoticias, LinhasDoServico) {
  // The first record has bare digits, so 20090315 and 143210 become 15/03/2009 and 14:32:10; the
  // second is already formatted and passes unchanged. Sources shrink to AB and VO, the section is
  // cut at its slash, and the b and i tags go while u stays.
  const std::string r = RegistroNoticia("20090315", "143210", "Ag. Brasil", "Economia", "<b>Juros</b> sobem") +
                        RegistroNoticia("15/03/2009", "14:35", "Valor Online", "Mercados/A\xE7\xF5" "es",
                                        "<i>D\xF3lar</i> <u>cai</u>") +
                        "20090316" + kS + "0900";  // cut short: not a row
  const std::vector<std::string> l = LinhasNoticias(r);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], "15/03/2009 - 14:32:10 - AB Economia  -  Juros sobem");
  EXPECT_EQ(l[1], "15/03/2009 - 14:35 - VO Mercados  -  D\xF3lar <u>cai</u>");
  // Both replies give no rows here, but the window tells them apart: "0" empties its list, while
  // an empty reply leaves the old rows in place.
  EXPECT_TRUE(LinhasNoticias("0").empty());
  EXPECT_TRUE(LinhasNoticias("").empty());

  // The way back from row to item: seconds are dropped (14:32:10 gives 14:32), AB and VO become
  // full source names again, and the section is left out. The second title holds " - " itself, so
  // splitting at every dash would cut "Dólar - hoje" short.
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

// Stands in for the news service. It gives the same reply on each call until the test changes
// resposta, and joins the four request arguments with "#" so that one string comparison covers
// them all.
class FonteNoticiasGravada : public FonteNoticias {
 public:
  std::optional<std::string> ListaNoticias(const std::string& fontes, const std::string& linhas,
                                           const std::string& data, const std::string& filtro) override {
    pedidos.push_back(fontes + "#" + linhas + "#" + data + "#" + filtro);
    return resposta;
  }
  void AbreNoticia(const ItemNoticia& item) override { abertos.push_back(item); }
  void TocaSom(const std::string& som) override { sons.push_back(som); }
  std::vector<std::string> pedidos, sons;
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
  // Both sources are ticked at the start, each name followed by "|". The line count goes as "050",
  // and the date and filter are empty.
  ASSERT_EQ(fonte.pedidos.back(), "Ag. Brasil|Valor Online|#050##");
  ASSERT_EQ(janela.Lista()->count(), 1);

  // The filter typed where the keys go, "any of the words".
  auto* texto = janela.findChild<QCheckBox*>("chkTexto");
  texto->setChecked(true);
  auto* filtro = janela.findChild<QLineEdit*>("txtFiltro");
  filtro->setFocus();
  // Typed keys go to whichever widget has the focus, and the focus arrives through the event loop;
  // typing before it does would lose the text.
  ASSERT_TRUE(teste::AguardaEventos([&] { return filtro->hasFocus(); }, 5000));
  teste::DigitaNoFoco("alta dolar");
  janela.findChild<QCheckBox*>("chkNot0")->setChecked(false);
  janela.findChild<QCheckBox*>("chkNot1")->setChecked(false);  // the last one brings Ag. Brasil back
  janela.CarregaNoticias();
  // The space between the words is sent as the bytes C2 A3. The literal is split after them
  // because the "d" of "dolar" would otherwise be read as another hex digit.
  EXPECT_EQ(fonte.pedidos.back(), "Ag. Brasil|#050##alta\xC2\xA3" "dolar");

  // "0": no list; an empty reply keeps the rows.
  fonte.resposta = "";
  janela.CarregaNoticias();
  EXPECT_EQ(janela.Lista()->count(), 1);
  fonte.resposta = "0";
  janela.CarregaNoticias();
  EXPECT_EQ(janela.Lista()->count(), 0);

  // The "0" reply emptied the list, so it is filled again: item(0) must exist for the click
  // position to be worked out.
  fonte.resposta = RegistroNoticia("20090315", "143210", "Ag. Brasil", "Economia", "Juros sobem");
  janela.CarregaNoticias();
  QListWidget* lista = janela.Lista();
  lista->setCurrentRow(0);
  const QPoint ponto = lista->visualItemRect(lista->item(0)).center();
  // A double click as the window system sends it: press, release, the
  // double click, release.
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    // The button state describes what is still held after the event, so it is empty on a release
    // even though the left button caused it.
    const Qt::MouseButtons botoes = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, ponto, lista->viewport()->mapToGlobal(ponto), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &e);
  }
  // Four mouse events must open the item once, not once per press.
  ASSERT_EQ(fonte.abertos.size(), 1u);
  EXPECT_EQ(fonte.abertos[0].titulo, "Juros sobem");
  EXPECT_EQ(fonte.abertos[0].fonte, "Ag. Brasil");
  EXPECT_EQ(fonte.abertos[0].hora, "14:32");
}

TEST(FrmNews, AlarmeTocaQuandoChegaNovaNoticiaComOMesmoFiltro) {
  teste::PastaTemporaria pasta;
  // Stored before the window exists, so that the window can pick it up and show it in txtSom.
  GravaConfig("Quorvex", "Pref", "SomNot", "/sons/noticia.wav");
  FonteNoticiasGravada fonte;
  const std::string juros = RegistroNoticia("20090315", "143210", "Ag. Brasil", "Economia", "Juros sobem");
  const std::string dolar = RegistroNoticia("20090315", "150000", "Ag. Brasil", "Economia", "Dolar cai");
  fonte.resposta = juros;
  frmNews janela(fonte);
  janela.CarregaNoticias();  // as the window's load does
  auto* texto = janela.findChild<QCheckBox*>("chkTexto");
  auto* alarme = janela.findChild<QCheckBox*>("chkAlarme");
  auto* teste = janela.findChild<QPushButton*>("cmdTeste");
  EXPECT_EQ(janela.findChild<QLineEdit*>("txtSom")->text(), "/sons/noticia.wav");
  // Without the text filter the alarm cannot be switched on.
  EXPECT_FALSE(alarme->isEnabled());
  EXPECT_FALSE(teste->isEnabled());
  texto->setChecked(true);
  alarme->setChecked(true);
  teste->click();
  EXPECT_EQ(fonte.sons, std::vector<std::string>{"/sons/noticia.wav"});
  fonte.sons.clear();

  // Each step: the reply, whether the filter changes before it, a ring.
  struct {
    const char* nome;
    std::string resposta;
    const char* filtro;
    bool toca;
  } passos[] = {{"first load of this filter", juros, "", false},
                {"same first item", juros, "", false},
                {"a new first item", dolar + juros, "", true},
                {"new item, filter changed", juros + dolar, "juros", false},
                {"no list", "0", "juros", false},
                {"the list comes back", juros, "juros", true}};
  auto* filtro = janela.findChild<QLineEdit*>("txtFiltro");
  for (const auto& p : passos) {
    filtro->setText(p.filtro);
    fonte.resposta = p.resposta;
    janela.CarregaNoticias();
    EXPECT_EQ(fonte.sons.size(), p.toca ? 1u : 0u) << p.nome;
    // Cleared after each step, so the count is that step's rings alone and not a running total.
    fonte.sons.clear();
  }
  // Switching the text filter off switches the alarm off too.
  texto->setChecked(false);
  EXPECT_FALSE(alarme->isChecked());
  // The top item changes from "Juros sobem" to "Dolar cai", so silence here cannot come from an
  // unchanged list.
  fonte.resposta = dolar;
  janela.CarregaNoticias();
  EXPECT_TRUE(fonte.sons.empty());
}

}  // namespace
}  // namespace qv
