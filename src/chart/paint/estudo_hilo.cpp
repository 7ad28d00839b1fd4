#include "chart/paint/estudo_hilo.h"

#include "chart/paint/valores_estudo.h"

#include <algorithm>

namespace qv {
namespace {

enum class EstadoSinal : uint8_t { Parado, EsperaCompra, Comprado, EsperaVenda, Vendido };

// The average of the window is summed afresh at every bar, in the order the
// bars come: a running sum would drift by a few units in the last place and
// could round a half the other way.
double MediaJanela(std::span<const double> v, int i, int periodo) {
  const int de = std::max(1, i - periodo + 1);
  double soma = 0;
  for (int k = de; k <= i; ++k) soma += v[k];
  return ArredondaCasasPar(soma / (i - de + 1), 2);
}

}  // namespace

int InicioHiLo(int inicio, const ParametrosHiLo& p) { return std::max(1, inicio - p.HiLo + 1); }

bool CalculaHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                 std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                 const SaidaHiLo& saida) {
  const size_t tam = fech.size();
  if (abert.size() != tam || max.size() != tam || min.size() != tam || saida.mediaAlta.size() < tam ||
      saida.mediaBaixa.size() < tam || saida.estado.size() < tam ||
      (sinais && (saida.preco.size() < tam || saida.sinal.size() < tam)))
    return false;
  std::fill_n(saida.mediaAlta.begin(), tam, kSemValor);
  std::fill_n(saida.mediaBaixa.begin(), tam, kSemValor);
  std::fill_n(saida.estado.begin(), tam, EstadoHiLo::Nenhum);
  if (sinais) {
    std::fill_n(saida.preco.begin(), tam, kSemValor);
    std::fill_n(saida.sinal.begin(), tam, SinalHiLo::Nenhum);
  }
  if (p.HiLo < 1) return false;

  const int n = static_cast<int>(tam) - 1;
  const int modo = p.HiLoRomp >= 1 && p.HiLoRomp <= 3 ? p.HiLoRomp : 1;
  // Mode 2 breaks out only on entries: the exit side takes the next open.
  const bool vendaDireta = modo == 1 || (modo == 2 && p.CV == 0);
  const bool compraDireta = modo == 1 || (modo == 2 && p.CV == 1);

  EstadoHiLo linha = EstadoHiLo::Comprado;
  EstadoSinal estado = EstadoSinal::Parado;
  double rompeAlta = 0, rompeBaixa = 0;
  for (int i = InicioHiLo(inicio, p); i <= n; ++i) {
    const double ah = MediaJanela(max, i, p.HiLo);
    const double al = MediaJanela(min, i, p.HiLo);
    saida.mediaAlta[i] = ah;
    saida.mediaBaixa[i] = al;
    saida.estado[i] = linha;
    const double c = fech[i];
    const bool vendido = linha == EstadoHiLo::Vendido ? c <= ah : c <= al;
    const EstadoHiLo depois = vendido ? EstadoHiLo::Vendido : EstadoHiLo::Comprado;

    if (sinais) {
      if (linha == EstadoHiLo::Vendido) {
        if (estado == EstadoSinal::Parado || estado == EstadoSinal::EsperaCompra || estado == EstadoSinal::Comprado) {
          if (vendaDireta) {
            saida.preco[i] = abert[i];
            estado = EstadoSinal::Vendido;
          } else {
            rompeAlta = max[i - 1];
            rompeBaixa = min[i - 1];
            estado = EstadoSinal::EsperaVenda;
          }
        }
        if (estado == EstadoSinal::EsperaVenda && min[i] < rompeBaixa) {
          saida.preco[i] = abert[i] < rompeBaixa ? abert[i] : rompeBaixa;
          estado = EstadoSinal::Vendido;
        }
        if (estado == EstadoSinal::Vendido) saida.sinal[i] = SinalHiLo::Venda;
      } else {
        if (estado == EstadoSinal::Parado || estado == EstadoSinal::EsperaVenda || estado == EstadoSinal::Vendido) {
          if (compraDireta) {
            saida.preco[i] = abert[i];
            estado = EstadoSinal::Comprado;
          } else {
            rompeAlta = max[i - 1];
            rompeBaixa = min[i - 1];
            estado = EstadoSinal::EsperaCompra;
          }
        }
        if (estado == EstadoSinal::EsperaCompra && max[i] > rompeAlta) {
          saida.preco[i] = abert[i] > rompeAlta ? abert[i] : rompeAlta;
          estado = EstadoSinal::Comprado;
        }
        if (estado == EstadoSinal::Comprado) saida.sinal[i] = SinalHiLo::Compra;
      }
    }
    linha = depois;
  }
  return true;
}

}  // namespace qv
