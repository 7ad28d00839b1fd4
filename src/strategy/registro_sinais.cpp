#include "strategy/registro_sinais.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "platform/numeros.h"

#include <cfenv>
#include <cmath>
#include <optional>

namespace qv {

namespace {

double ArredondaPar(double v) {
  const int antes = std::fegetround();
  if (antes == FE_TONEAREST) return std::nearbyint(v);
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(antes);
  return r;
}

bool PainelValido(int painel) { return painel >= 0 && painel <= 3; }

// Per-bar kinds of the four panes share the paint's per-bar marks, two bits
// a pane, so that the paint's reset erases them with the rest.
void GravaTipo(ContextoPintura& c, int painel, int barra, TipoSinalBarra tipo) {
  if (barra < 0 || barra > 10000) return;
  auto& v = c.j.sinais.marcas;
  if (static_cast<size_t>(barra) >= v.size()) v.resize(static_cast<size_t>(barra) + 1, 0);
  auto m = static_cast<uint8_t>(v[static_cast<size_t>(barra)]);
  const int desloca = 2 * painel;
  m = static_cast<uint8_t>((m & ~(3u << desloca)) | (static_cast<unsigned>(tipo) << desloca));
  v[static_cast<size_t>(barra)] = static_cast<int8_t>(m);
}

// The combined-strategy rule: whether the strategy refuses a reading of
// this pane (several slots combined, or one buy and one sell slot that are
// not both this pane).
bool CombinacaoRecusa(const MascarasEstrategia& m, int painel) {
  if (m.QtdeCompra > 1 || m.QtdeVenda > 1) return true;
  if (m.QtdeCompra == 1 && m.QtdeVenda == 1) {
    for (int j = 0; j < 4; ++j)
      if (m.MascaraCompra[j] != m.MascaraVenda[j]) return true;
    return m.MascaraCompra[painel] != 1;
  }
  return false;
}

bool PainelNaEstrategia(const MascarasEstrategia& m, int painel) {
  return m.MascaraCompra[painel] == 1 || m.MascaraVenda[painel] == 1;
}

bool Strat(const ContextoPintura& c) { return EstrategiaAplicada(c); }
int CV(const ContextoPintura& c) { return c.j.estrategia.CV; }

// The window's registration state, or an empty one (no slot takes part).
struct RegistroDaPintura {
  std::optional<RegistroSinais> vazio;
  RegistroSinais* p;
  RegistroSinais& r;
  explicit RegistroDaPintura(ContextoPintura& c) : p(RegistroDaJanela(c)), r(p ? *p : vazio.emplace()) {}
};

}  // namespace

TipoSinalBarra TipoDoSinal(const ContextoPintura& c, int painel, int k) {
  if (!PainelValido(painel) || k < 0) return TipoSinalBarra::Compra;
  const auto& v = c.j.sinais.marcas;
  if (static_cast<size_t>(k) >= v.size()) return TipoSinalBarra::Compra;
  const auto m = static_cast<uint8_t>(v[static_cast<size_t>(k)]);
  return static_cast<TipoSinalBarra>((m >> (2 * painel)) & 3u);
}

std::string ItemListaSinais(bool venda, std::string_view dataBarra, double preco) {
  const double c = ArredondaPar(preco * 100);
  std::string item = venda ? "Vend-" : "Comp-";
  item += dataBarra;
  item += '-';
  // Hundredths are whole numbers: written as such, they need no general
  // number format.
  if (std::isfinite(c) && std::fabs(c) < 1e15)
    item += std::to_string(static_cast<long long>(c));
  else
    item += std::isfinite(c) ? TextoNumero(c) : "0";
  item += '_';
  return item;
}

namespace {

// The buy and the sell routines are one routine with the sides exchanged.
void MarcaSinalLado(ContextoPintura& c, bool venda, int barra, int painel, bool& comprado, bool& vendido,
                    int& estadoSinal, double& preco) {
  if (!PainelValido(painel)) return;
  RegistroDaPintura reg(c);
  RegistroSinais& r = reg.r;
  const MascarasEstrategia& m = r.mascaras;
  if (Strat(c) && CombinacaoRecusa(m, painel)) preco = 0;
  const TipoSinalBarra tipo = venda ? TipoSinalBarra::Venda : TipoSinalBarra::Compra;
  GravaTipo(c, painel, barra, tipo);
  const int corAnterior = r.corAnterior[static_cast<size_t>(painel)];
  if (Strat(c)) {
    // Our side's flag is "bought" for the buy routine, "sold" for the sell.
    bool& meu = venda ? vendido : comprado;
    bool& outro = venda ? comprado : vendido;
    const int ladoOperado = venda ? 1 : 0;
    if (m.QtdeCompra > 1 || m.QtdeVenda > 1) {
      if (!meu) {
        meu = true;
        outro = false;
        ExecutaSinal(c, painel, estadoSinal, venda, barra, preco);
      }
    } else if (PainelNaEstrategia(m, painel) && !meu && (CV(c) == ladoOperado || (outro && !r.Unico)) &&
               corAnterior != static_cast<int>(tipo)) {
      // Opens our side in a strategy that trades it, else closes the other.
      const bool abre = CV(c) == ladoOperado;
      r.PrecoEntradaPainel[static_cast<size_t>(painel)] = abre ? c.serie.Fech(barra) : 0;
      meu = abre;
      outro = false;
      ExecutaSinal(c, painel, estadoSinal, venda, barra, preco);
      estadoSinal = 0;
    }
  }
  r.corAnterior[static_cast<size_t>(painel)] = static_cast<int>(tipo);
}

void MarcaZera(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& estadoSinal,
               double& preco) {
  if (!PainelValido(painel)) return;
  RegistroDaPintura reg(c);
  RegistroSinais& r = reg.r;
  const MascarasEstrategia& m = r.mascaras;
  if (Strat(c) && preco > 0 && CombinacaoRecusa(m, painel)) preco = 0;
  GravaTipo(c, painel, barra, TipoSinalBarra::Zera);
  const int corAnterior = r.corAnterior[static_cast<size_t>(painel)];
  if (Strat(c)) {
    if (m.QtdeCompra > 1 || m.QtdeVenda > 1) {
      comprado = vendido = false;
    } else if (r.SaiCV && !r.Unico && PainelNaEstrategia(m, painel)) {
      if (CV(c) == 0 && comprado && corAnterior == static_cast<int>(TipoSinalBarra::Compra)) {
        r.PrecoEntradaPainel[static_cast<size_t>(painel)] = 0;
        comprado = false;
        ExecutaSinal(c, painel, estadoSinal, true, barra, preco);
      } else if (CV(c) == 1 && vendido && corAnterior == static_cast<int>(TipoSinalBarra::Venda)) {
        r.PrecoEntradaPainel[static_cast<size_t>(painel)] = 0;
        vendido = false;
        ExecutaSinal(c, painel, estadoSinal, false, barra, preco);
      }
    }
  }
  r.corAnterior[static_cast<size_t>(painel)] = static_cast<int>(TipoSinalBarra::Zera);
}

}  // namespace

void MarcacaoDaEstrategia::Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado,
                                 bool& vendido, int& estadoSinal, double& preco) const {
  if (tipo == TipoSinalBarra::Zera)
    MarcaZera(c, barra, painel, comprado, vendido, estadoSinal, preco);
  else
    MarcaSinalLado(c, tipo == TipoSinalBarra::Venda, barra, painel, comprado, vendido, estadoSinal, preco);
}

void ExecutaSinal(ContextoPintura& c, int painel, int& /*estadoSinal*/, bool venda, int barra, double& preco) {
  if (!PainelValido(painel) || barra < 1 || barra > c.n()) return;
  RegistroDaPintura reg(c);
  RegistroSinais& r = reg.r;
  const SerieBarras& serie = c.serie;
  double p = preco != 0 && std::isfinite(preco) ? preco : serie.Fech(barra);
  p = ArredondaPar(p * 100) / 100;
  const bool aFavor = venda ? CV(c) == 1 : CV(c) == 0;
  ValoresEstrategia& e = c.j.estrategia;
  e.RbtFlecha = p;
  e.RbtFlechaN = barra;
  const MascarasEstrategia& m = r.mascaras;
  if (m.QtdeCompra == 1 && m.QtdeVenda == 1 && m.MascaraCompra[painel] == 1 && m.MascaraVenda[painel] == 1)
    e.ListaSinais += ItemListaSinais(venda, serie.Data(barra), p);
  (venda ? r.UltPrecoVenda : r.UltPrecoCompra) = p;
  (venda ? r.UltPrecoCompra : r.UltPrecoVenda) = 0;
  if (aFavor) c.j.sinais.barraUltimaEntrada = barra;
  c.j.sinais.dataUltimoSinal = std::to_string(serie.Dia(barra));  // yyyymmdd
  DesenhaSinal(c, 3, venda, aFavor ? kCorSinalAFavor : kCorSinalContra, barra, false, {});
}


}  // namespace qv
