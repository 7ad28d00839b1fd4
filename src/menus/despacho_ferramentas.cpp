/*
 * Turns the text key of a toolbar button into a command. A fixed table pairs each key with a menu
 * item, run through ClicaMenu, or with a function that acts on the window owning the bar;
 * ClicaBotaoFerr looks the key up, moves the focus if the row asks for it, and runs one of the
 * two. A second, smaller table works the other way, from check marks of menu items to the buttons
 * that show them, and DefineMarcado consults it before it tells the windows. Both tables are
 * constant, so the state lives in the menu items and the window.
 */
#include "menus/despacho_ferramentas.h"

#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/comandos_grafico.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "menus/despacho_menus.h"
#include "menus/liga_comandos_web.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>

namespace qv {

namespace {

// Where a button's command goes: a menu item chosen as the user chooses it,
// or a key handler of the window that owns the bar.
struct ComandoBotao {
  // Compared exactly, case included; the first row with the key wins.
  std::string_view chave;
  bool foco;  // the price pane takes the focus first, so later keys reach it
  std::string_view menu;
  // Not read, like `menu`, when `janela` holds a function; kSemIndice marks an item outside an
  // array.
  int indice;
  std::function<void(ComandosGrafico&)> janela;
};

void TeclaZoom(ComandosGrafico& j, int codigo) { j.txtDias_KeyPress(codigo); }
// The arrow goes to the pane with the Shift mask set, so the button gets the pane's shifted action
// for that arrow, not the plain one.
void TeclaPainel(ComandosGrafico& j, int codigo) {
  int shift = kMascaraShift;
  j.P_KeyDown(codigo, shift);
}
// The new ticker comes from what the box holds at the click: ABC opens ABC$, and ABC$ opens ABC.
void Dolar(ComandosGrafico& j) {
  j.AbreNoTicker(AlternaDolar(j.TextoTicker()));
}

// The declared size has to follow the rows. One row too many does not compile; a size larger than
// the list would leave rows with an empty key, which Acha would then find for an empty text.
const std::array<ComandoBotao, 60>& Comandos() {
  static const std::array<ComandoBotao, 60> c{{
      {"cart", false, "mnuCart", 0, {}},
      {"strat", false, "", 0, [](ComandosGrafico& j) { j.ExecutaEstudo(ComandoEstudo::StratX); }},
      {"abrir", false, "mnuArquivo", 2, {}},
      {"salvar", false, "mnuArquivo", 3, {}},
      {"imprimir", false, "mnuArquivo", 28, {}},
      {"ticker", false, "mnuArquivo", 22, {}},
      {"news", false, "mnuArquivo", 24, {}},
      {"mais", false, "", 0, [](ComandosGrafico& j) { TeclaZoom(j, kTeclaMais); }},
      {"menos", false, "", 0, [](ComandosGrafico& j) { TeclaZoom(j, kTeclaMenos); }},
      {"dolar", false, "", 0, Dolar},
      // "Ativos dos Índices (iB) e Layouts": the index window, as File item 19 opens it.
      {"ibov", false, "mnuArquivo", 19, {}},
      {"esquerda", true, "", 0, [](ComandosGrafico& j) { TeclaPainel(j, kTeclaEsquerda); }},
      {"direita", true, "", 0, [](ComandosGrafico& j) { TeclaPainel(j, kTeclaDireita); }},
      {"texto", true, "mnuDesenhar", 6, {}},
      {"reta", true, "mnuDesenhar", 7, {}},
      {"horizontal", true, "mnuDesenhar", 8, {}},
      {"fibo", true, "mnuTracarFibo", 0, {}},
      {"boll", true, "mnuBBand", kSemIndice, {}},
      {"histo", true, "mnuHisto", kSemIndice, {}},
      {"macd", true, "mnuMACD", kSemIndice, {}},
      {"ifr", true, "mnuOsc", 2, {}},
      {"obv", true, "mnuOsc", 4, {}},
      {"canal", true, "mnuEstudos", 4, {}},
      {"gap", true, "mnuEstudos", 6, {}},
      {"f11", true, "", 0, [](ComandosGrafico& j) { j.mnuAtivos_Click(); }},
      {"f1", true, "mnuAjuda", 4, {}},
      {"aplic", true, "mnuCart", 6, {}},
      {"atual", true, "mnuArquivo", 5, {}},
      {"novaj", true, "", 0, [](ComandosGrafico& j) { j.mnuJanela2_Click(); }},
      // The button's tooltip says "Abrir Pasta Arquivos": it opens that folder.
      {"abrirarq", true, "mnuArquivo", 16, {}},
      {"ultcot", true, "mnuArquivo", 20, {}},
      {"expexcel", false, "mnuExport", 0, {}},
      {"expimag", true, "mnuExport", 1, {}},
      {"expword", true, "mnuExport", 2, {}},
      {"acima", true, "", 0, [](ComandosGrafico& j) { TeclaPainel(j, kTeclaCima); }},
      {"abaixo", true, "", 0, [](ComandosGrafico& j) { TeclaPainel(j, kTeclaBaixo); }},
      {"resum", true, "mnuDesenhar", 0, {}},
      {"espelcima", true, "mnuTracarFibo", 2, {}},
      {"espelbaixo", true, "mnuTracarFibo", 3, {}},
      {"modif", true, "mnuDesenhar", 11, {}},
      {"apagult", true, "mnuDesenhar", 17, {}},
      {"apagtudo", true, "mnuDesenhar", 18, {}},
      {"elento", true, "mnuOsc", 0, {}},
      {"efast", true, "mnuOsc", 1, {}},
      {"momen", true, "mnuOsc", 3, {}},
      {"ielder", true, "mnuOsc", 8, {}},
      {"didi", true, "mnuDidi", 0, {}},
      {"dmi", true, "mnuDMI", kSemIndice, {}},
      {"trix", true, "mnuTrix", kSemIndice, {}},
      {"mme1", true, "mnuME", 1, {}},
      {"mme2", true, "mnuME", 2, {}},
      {"mme3", true, "mnuME", 3, {}},
      {"mme4", true, "mnuME", 4, {}},
      {"mms1", true, "mnuMA", 1, {}},
      {"mms2", true, "mnuMA", 2, {}},
      {"mms3", true, "mnuMA", 3, {}},
      {"mms4", true, "mnuMA", 4, {}},
      {"mmvol", true, "mnuMMVol", kSemIndice, {}},
      {"didiosc", true, "mnuOsc", 7, {}},
      // The header's social-network image.
      {"tweet", false, "", 0, [](ComandosGrafico& j) { imgTweet_Click(j.Servicos().Servico<NavegadorInterno>()); }},
  }};
  return c;
}

// The pointer stays good for the whole process, because the table is static and constant. Null
// means the key has no row, which "sair" relies on its callers to handle.
const ComandoBotao* Acha(std::string_view chave) {
  const auto& c = Comandos();
  auto it = std::find_if(c.begin(), c.end(), [&](const ComandoBotao& b) { return b.chave == chave; });
  return it == c.end() ? nullptr : &*it;
}

}  // namespace

namespace {
struct ParEspelho {
  std::string_view chave, menu;
  int indice;
};
// A key that also has a row in the button table names the same item there; changed on one side
// alone, the button would show the mark of another item than the one it runs.
constexpr ParEspelho kEspelhos[] = {{"texto", "mnuDesenhar", 6},   {"reta", "mnuDesenhar", 7},
                                    {"horizontal", "mnuDesenhar", 8}, {"fibo", "mnuTracarFibo", 0},
                                    {"comp", "mnuEstudos", 2},    {"canal", "mnuEstudos", 4},
                                    {"gap", "mnuEstudos", 6}};
}  // namespace

// Keys come in table order. An item that does not exist counts as unmarked, so its button is left
// out.
std::vector<std::string> BotoesMarcadosAgora() {
  std::vector<std::string> r;
  for (const ParEspelho& p : kEspelhos)
    if (Marcado(p.menu, p.indice)) r.emplace_back(p.chave);
  return r;
}

// Name and index must both match: item 6 of mnuDesenhar is mirrored, item 11 is not.
bool ItemEspelhadoNaBarra(std::string_view menu, int indice) {
  for (const ParEspelho& p : kEspelhos)
    if (p.menu == menu && p.indice == indice) return true;
  return false;
}

std::string AlternaDolar(std::string_view ticker) {
  std::string t(ticker);
  // Only the last character decides: "A$B$" gives "AB", while "A$B" gives "A$B$" and an empty text
  // gives "$".
  if (!t.empty() && t.back() == '$') {
    std::erase(t, '$');
    return t;
  }
  return t + "$";
}

// "sair" is tested by name because ClicaBotaoFerr handles it before the table; the two must agree
// on it.
bool BotaoFerrTemComando(std::string_view chave) { return chave == "sair" || Acha(chave) != nullptr; }

void ClicaBotaoFerr(ComandosGrafico& j, std::string_view chave) {
  // Closing goes last: nothing may touch the window after it.
  if (chave == "sair") {
    j.fm_Click(11);
    return;
  }
  const ComandoBotao* b = Acha(chave);
  if (!b) return;
  // The focus moves before the command runs, so a command that sets the focus itself has the last
  // word.
  if (b->foco) j.FocaPainelPreco();
  if (b->janela)
    b->janela(j);
  else
    ClicaMenu(b->menu, b->indice);
}

}  // namespace qv
