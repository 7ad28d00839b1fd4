/*
 * Turns the strategy window's box states into per-slot codes and counts, and answers the signal
 * pass's questions about a pane from them. MCompVend must fill the masks first, since the other
 * functions only read them. Codes and counts are separate state and can disagree, because a slot
 * left untouched keeps its old code but is not counted.
 */
#include "strategy/signals/mascaras_estrategia.h"

namespace qv {

namespace {

// Never yields Outro, so with plain Booleans only a checked but disabled box leaves its code as it
// was.
Marca3 DeBool(bool b) { return b ? Marca3::Verdadeiro : Marca3::Falso; }

std::array<Marca3, 4> DeBools(const std::array<bool, 4>& a) {
  return {DeBool(a[0]), DeBool(a[1]), DeBool(a[2]), DeBool(a[3])};
}

int Lado(std::array<int, 4>& codigos, const std::array<Marca3, 4>& marcada, const std::array<Marca3, 4>& habilitada) {
  int conta = 0;
  for (size_t k = 0; k < 4; ++k) {
    const Marca3 c = marcada[k], e = habilitada[k];
    if (c == Marca3::Falso && e == Marca3::Verdadeiro) {
      codigos[k] = 0;
    } else if (c == Marca3::Verdadeiro && e == Marca3::Verdadeiro) {
      codigos[k] = 1;
      ++conta;
    } else if (c == Marca3::Falso && e == Marca3::Falso) {
      codigos[k] = 2;
    }
  }
  return conta;
}

}  // namespace

int MCompVend(MascarasEstrategia& m, const std::array<Marca3, 4>& compraMarcada,
              const std::array<Marca3, 4>& vendaMarcada, const std::array<Marca3, 4>& compraHabilitada,
              const std::array<Marca3, 4>& vendaHabilitada) {
  m.NumEstratCompra = Lado(m.MascaraCompra, compraMarcada, compraHabilitada);
  m.NumEstratVenda = Lado(m.MascaraVenda, vendaMarcada, vendaHabilitada);
  // At most four slots a side: the two counts' texts run together.
  return m.NumEstratCompra * 10 + m.NumEstratVenda;
}

int MCompVend(MascarasEstrategia& m, const std::array<bool, 4>& compraMarcada, const std::array<bool, 4>& vendaMarcada,
              const std::array<bool, 4>& compraHabilitada, const std::array<bool, 4>& vendaHabilitada) {
  return MCompVend(m, DeBools(compraMarcada), DeBools(vendaMarcada), DeBools(compraHabilitada),
                   DeBools(vendaHabilitada));
}

std::string MCV(const MascarasEstrategia& m) {
  std::string texto;
  for (int c : m.MascaraCompra) texto += std::to_string(c) + "-";
  for (int c : m.MascaraVenda) texto += std::to_string(c) + "-";
  return texto;
}

bool CombinacaoRecusa(const MascarasEstrategia& m, int painel) {
  if (m.NumEstratCompra > 1 || m.NumEstratVenda > 1) return true;
  if (m.NumEstratCompra == 1 && m.NumEstratVenda == 1) {
    // All four codes must match, not just the 1: buy 1-0-2-2 with sell 1-0-0-2 refuses every pane,
    // because slot 2 differs.
    for (size_t j = 0; j < 4; ++j)
      if (m.MascaraCompra[j] != m.MascaraVenda[j]) return true;
    // The sides are equal here, so testing the buy code covers both; the range check must come
    // before the index.
    return !PainelValido(painel) || m.MascaraCompra[static_cast<size_t>(painel)] != 1;
  }
  return false;
}

// Reads codes without the counts, so a 1 kept from an earlier call still takes part.
bool PainelNaEstrategia(const MascarasEstrategia& m, int painel) {
  if (!PainelValido(painel)) return false;
  const auto p = static_cast<size_t>(painel);
  return m.MascaraCompra[p] == 1 || m.MascaraVenda[p] == 1;
}

bool PainelUnicoNaLista(const MascarasEstrategia& m, int painel) {
  if (!PainelValido(painel)) return false;
  const auto p = static_cast<size_t>(painel);
  // Other slots are not compared, so pane 0 passes with 1-0-2-2 and 1-0-0-2 although
  // CombinacaoRecusa refuses it.
  return m.NumEstratCompra == 1 && m.NumEstratVenda == 1 && m.MascaraCompra[p] == 1 && m.MascaraVenda[p] == 1;
}

}  // namespace qv
