/*
 * Reads a "done_total" record and shows either a progress bar with its percentage or the bare
 * reload text. Only the bare text advances ContaRecarga, so a pane that reports progress is never
 * restarted by the count. The function itself restarts nothing: it returns the outcome for the
 * caller to act on.
 */
#include "customstudy/runner/progresso.h"

#include "platform/numeros.h"

#include <cmath>
#include <optional>

namespace qv {

namespace {

// A part of the record that is missing or not a whole number counts as 0.
int ParteInteira(std::string_view texto) {
  // The range is tested before the cast: "3000000000" counts as 0 instead of being cut to some
  // other int.
  const auto v = LeInteiro(texto);
  return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : 0;
}

constexpr Cor kVerdeEscuro = 0x006600;  // RGB(0, 102, 0)
constexpr Cor kVerdeClaro = 0xC0FFC0;   // RGB(192, 255, 192)

}  // namespace

FimProgresso ExibeProgresso(Canvas& c, const EntradaProgresso& e, int& ContaRecarga,
                            std::string& marcaRecarga) {
  const std::string_view reg = e.registro;
  const size_t sep = reg.find('_');
  // Without a "_" the whole text is the done part and the total is 0; an empty record gives 0 and
  // 0, which leads to the bare text.
  const int feito = ParteInteira(reg.substr(0, sep));
  const int total = sep == std::string_view::npos ? 0 : ParteInteira(reg.substr(sep + 1));

  if (e.painel == 3) return FimProgresso::NadaDesenhado;

  c.Limpa();
  c.DefineEscalaCantos(-1, 110, 110, -10);
  // done < total with a total of 0 (a negative done) has no width and no
  // percentage: neither is drawn.
  const bool barra = feito < total;
  const bool mede = barra && total != 0;
  if (mede) {
    const bool escuro = e.zqBlack != 0;
    const Cor cor = escuro ? kVerdeEscuro : kVerdeClaro;
    c.DefineEstiloPreench(escuro ? EstiloPreenchimento::DiagonalAscendente
                                 : EstiloPreenchimento::CruzDiagonal);
    c.DefineCorCaneta(cor);
    c.DefineCorPreenchimento(cor);
    c.DefineEstiloTraco(EstiloLinha::TracoPontoPonto);
    // For "30_120" the right edge is 30 / 120 * 110 = 27.5. The cast keeps the division from
    // truncating to 0.
    c.Caixa(-1, 110, static_cast<double>(feito) / total * 110, -10, cor, false);
    c.DefineEstiloTraco(EstiloLinha::Solido);
  }
  c.DefinePontoAtual(-0.5, 107);
  // Has to be read before the size and name change, since both exits below restore from it.
  const Fonte antes = c.FonteAtual();
  c.DefineTamanhoFonte(25);
  c.DefineNomeFonte("Times New Roman");
  c.DefineNegrito(true);
  c.DefineCorCaneta(e.zqBlack);
  auto restauraFonte = [&] {
    c.DefineTamanhoFonte(antes.tamanho);
    c.DefineNomeFonte(antes.nome);
  };

  if (!barra) {
    c.Imprime(kTextoRecarregue);
    ++ContaRecarga;
    // This exit leaves marcaRecarga as it was and the count above the limit, so further bare
    // displays restart again until the caller lowers it.
    if (ContaRecarga > kMaximoRecargas) {
      restauraFonte();
      return FimProgresso::Reinicia;
    }
  } else if (mede && !e.semTexto) {
    // "30_120" prints 25 %; multiplying as double also keeps a large done value from overflowing
    // int.
    const double pct = static_cast<double>(feito) * 100 / total;
    c.Imprime(std::string(kTextoRecarregue) + " " + FormataNumero(pct, 0) + " %");
  }
  marcaRecarga = e.marca ? std::string(kTextoRecarregue) : std::string();
  restauraFonte();
  return FimProgresso::Aguarda;
}

}  // namespace qv
