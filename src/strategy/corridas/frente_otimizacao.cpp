/*
 * Turns the strategy window's four study slots into the layout of the optimisation window, and
 * checks the typed ranges against that layout. MontaFrente runs first: the variables it marks as
 * shown are the ones ConfereFrente reads, so both must work from the same Frente. Neither touches
 * a widget or keeps state between calls.
 */
#include "strategy/corridas/frente_otimizacao.h"

#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

Frente MontaFrente(const std::array<EstudoDaFrente, 4>& estudos) {
  Frente f;
  for (size_t s = 0; s < 4; ++s) {
    const EstudoDaFrente& e = estudos[s];
    SlotDaFrente& slot = f.estudos[s];
    slot.emUso = e.emUso;
    f.mascara += e.emUso ? '1' : '0';
    if (!e.emUso) continue;
    slot.titulo = e.nome;
    for (size_t k = 0; k < 4; ++k) {
      if (!(e.fVar[k] > 0)) continue;
      slot.variavel[k] = true;
      // The ATR stop keeps tenths in its parameter; the front end shows
      // the whole number the user types.
      const double v = s == 3 && e.nome == ": Stop ATR" ? e.fVar[k] * 10 : e.fVar[k];
      slot.titulo += ", " + TextoNumero(v);
    }
  }
  const std::string& m = f.mascara;
  // Slots 1 and 3 form the bottom row, 2 and 3 the right column: an empty row lowers the window,
  // an empty column narrows it. "1000" must be tested first because it also fits the next case,
  // which would leave the width whole.
  if (m == "1000") {
    f.largura = kLinhaDivisoria;
    f.altura = 3200;
    f.botaoTopo = 2100;
    f.botaoEsquerda = 1400;
  } else if (m[1] == '0' && m[3] == '0') {
    f.altura = 3200;
    f.botaoTopo = 2100;
  } else if (m[2] == '0' && m[3] == '0') {
    f.largura = kLinhaDivisoria;
    f.botaoEsquerda = 1400;
  }
  return f;
}

std::optional<CampoRecusado> ConfereFrente(const Frente& f, const FaixasOtimizacao& campos) {
  for (int s = 0; s < 4; ++s) {
    if (!f.estudos[static_cast<size_t>(s)].emUso) continue;
    for (int k = 0; k < 4; ++k) {
      if (!f.estudos[static_cast<size_t>(s)].variavel[static_cast<size_t>(k)]) continue;
      const FaixaVariavel& v = campos[static_cast<size_t>(s)][static_cast<size_t>(k)];
      const std::string textos[3] = {std::string(AparaEspacos(v.De)), std::string(AparaEspacos(v.Ate)),
                                     std::string(AparaEspacos(v.Passo))};
      // Set when the from is a link, which has no number of its own to hold the to against.
      bool deLigado = false;
      for (int c = 0; c < 3; ++c) {
        bool ligacao = false;
        // Links only point back: for k = 2 the texts ">Var1" and ">Var2" pass, ">Var3" does not.
        if (c == 0)
          for (int l = 1; l < k + 1 && l <= 3; ++l) ligacao = ligacao || textos[0] == ">Var" + std::to_string(l);
        if (ligacao) {
          deLigado = true;
          continue;
        }
        const std::optional<double> x = LeNumero(textos[c]);
        // A to-value below its from-value would leave the variable without
        // a value to try.
        const bool abaixo = c == 1 && x && !deLigado && ValorDaFaixa(textos[1]) < ValorDaFaixa(textos[0]);
        // From "10" with to "5" stops here at c = 1, and a step of "0" at c = 2.
        if (x && *x >= 1 && !abaixo) continue;
        CampoRecusado r;
        r.slot = s, r.variavel = k, r.campo = c;
        r.mensagem = c == 2 ? "O Passo " + std::to_string(k + 1) + " do estudo " + std::to_string(s + 1) +
                                  " está com valor inválido."
                            : "A variável " + std::to_string(k + 1) + " do estudo " + std::to_string(s + 1) +
                                  " está com valor inválido.";
        return r;
      }
    }
  }
  return std::nullopt;
}

}  // namespace qv
