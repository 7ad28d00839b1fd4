/*
 * Fills the captions of the two composite-study menus and, at each paint, runs the studies whose
 * captions appear in the pane texts. DefineLegendasCompostos has to come first, since an item with
 * an empty caption matches nothing. PassoCompostos then clears the old marks, walks panes 0 to 2
 * and the price pane, and ends with the gaps, the combined strategy and the new-bar alarm. The
 * drawing itself is done by the services held in the window's signal state.
 */
#include "chart/pintura/estudos_compostos.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/paineis_auxiliares.h"
#include "chart/pintura/apoio_pintura.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

namespace {

// An item without a caption (a menu not built yet) names no study.
bool TemEstudo(std::string_view texto, const std::string& legenda) {
  // The "{" closes the name, so a caption that begins another one is not taken for it: ". Varelux
  // Dólar{" is not found in ". Varelux Dólar Sexta{".
  return !legenda.empty() && texto.find(legenda + "{") != std::string_view::npos;
}

// The tag holds one pane only: a study named in panes 0 and 2 ends up tagged "2".
void Marca(ItemMenu& item, int slot) {
  item.marcado = true;
  item.tag = std::to_string(slot);
}

// The combined strategy runs when several slots combine, or when one buy
// and one sell slot are not the same slot.
bool CombinaSlots(const MascarasEstrategia& m) {
  // One buy in slot 0 and one sell in slot 2 differ at k = 0 and combine; both in slot 1 do not,
  // nor does a lone buy.
  if (m.QtdeCompra > 1 || m.QtdeVenda > 1) return true;
  if (m.QtdeCompra == 1 && m.QtdeVenda == 1)
    for (int k = 0; k < 4; ++k)
      if (m.MascaraCompra[k] != m.MascaraVenda[k]) return true;
  return false;
}

}  // namespace

namespace {

constexpr std::array<std::string_view, 34> kLegendasSS = {
    "Categoria: ZUZ",
    "-",
    ". Super Trade",
    ". Super Vira-Mão",
    ". Super Swing-Trade",
    ". Super Day-Trade",
    ". Super Day-Trade - Opções",
    ". Categoria: Contratos",
    "-",
    "Categoria: Diário e Semanal",
    "-",
    ". Acumulação Estatística",
    ". Super Acumulação Estatística",
    ". Super MMS (Semanal)",
    ". Super MMS (Diário)",
    ". Super MMS Estendida",
    ". Super Agulhadas",
    ". Super Contagem",
    ". Super Sinal",
    "-",
    "Categoria: Candlestick",
    "-",
    ". Candlestick - 3 em 1",
    ". Bebê Abandonado",
    ". Envolvente (Engulfing)",
    ". Piercing / Nuvem Negra",
    ". Ilha de Reversão",
    ". Acumulação Estatística + 3 Candlesticks",
    ". Acumulação Estatística + Bebê Abandonado",
    ". Candlesticks + Super MMS (Diário)",
    "-",
    "Categoria: Intraday",
    "-",
    ". Super MMS Intraday",
};

// The first entry has to stay first: PassoCompostos looks for it in the price pane only, and for
// the others in panes 0 to 2.
constexpr std::array<std::string_view, 21> kLegendasSSFut = {
    ". Direz Avara",       "-",
    ". Varelux 1",         ". Varelux 2",
    ". Varelux 3",         ". Varelux 4",
    ". Varelux X",         ". Varelux Light",
    "-",                   ". Varelux Compra 1",
    ". Varelux Compra 2",  ". Varelux Compra 3",
    ". Varelux Compra 4",  ". Varelux Compra X",
    ". Varelux Compra N1", ". Varelux Compra N2",
    ". Varelux Compra NX", ". Varelux Compra XX",
    "-",                   ". Varelux Dólar",
    ". Varelux Dólar Sexta",
};

}  // namespace

const std::array<std::string_view, 34>& LegendasSS() { return kLegendasSS; }
const std::array<std::string_view, 21>& LegendasSSFut() { return kLegendasSSFut; }

void DefineLegendasCompostos(MenusPintura& menus) {
  // These sizes repeat those of the two tables, so an entry added there has to be counted here and
  // in the loops too.
  menus.mnuSS.resize(34);
  menus.mnuSSFut.resize(21);
  for (size_t j = 0; j < 34; ++j) menus.mnuSS[j].legenda = std::string(kLegendasSS[j]);
  for (size_t j = 0; j < 21; ++j) menus.mnuSSFut[j].legenda = std::string(kLegendasSSFut[j]);
}

void PassoCompostos(ContextoPintura& c) {
  // Without a window state the paint works on an empty one, and the alarm's answer is dropped with
  // it on return.
  EstadoSinaisGrafico semEstado;
  EstadoSinaisGrafico& e = c.j.sinaisGrafico ? *c.j.sinaisGrafico : semEstado;
  const ServicosPaineis& s = *e.servicos;
  MenusPintura& m = c.j.menus;
  const double W = c.W;

  for (ItemMenu& item : m.mnuSS) item.marcado = false, item.tag.clear();
  for (ItemMenu& item : m.mnuSSFut) item.marcado = false, item.tag.clear();

  for (int k = 0; k <= 3; ++k) {
    const std::string texto = TextoPainel(c, k);
    if (k < 3) {
      // rfind from position 0 tests only the start of the text: a hidden pane, or one whose text
      // does not begin with ". ", runs no composite study.
      if (!c.j.controles.p2Mostrado[static_cast<size_t>(k)] || texto.rfind(". ", 0) != 0) continue;
      for (ItemMenu& item : m.mnuSS)
        if (TemEstudo(texto, item.legenda)) {
          pintura::Protegido([&] { s.DesenhaSuperIndex(c, W, item.legenda, k); });
          Marca(item, k);
        }
      for (size_t j = 1; j < m.mnuSSFut.size(); ++j) {
        ItemMenu& item = m.mnuSSFut[j];
        if (TemEstudo(texto, item.legenda)) {
          // Here the item is already marked while its study runs; in the loop above it is marked
          // afterwards.
          Marca(item, k);
          pintura::Protegido([&] { s.DesenhaSinalContratos(c, W, item.legenda, k); });
        }
      }
    } else if (!m.mnuSSFut.empty() && TemEstudo(texto, m.mnuSSFut[0].legenda)) {
      pintura::Protegido([&] { s.DesenhaSuperIndex(c, W, m.mnuSSFut[0].legenda, 3); });
      Marca(m.mnuSSFut[0], 3);
    }
  }

  if (m.mnuEstudos[6]) pintura::Protegido([&] { s.MarcaGaps(c, W); });

  // The masks are read only after the pane studies and the gaps have run.
  if (EstrategiaAplicada(c) && CombinaSlots(e.registro.mascaras)) pintura::Protegido([&] { s.ProcessaStratX(c); });

  int barra = 0;
  e.alarmeNovaBarra = ChecaAlarmeNovaBarra(barra, c.serie, c.j.estrategia);
}

}  // namespace qv
