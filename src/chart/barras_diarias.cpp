/*
 * Turns stored daily quote rows, taken in the order given, into bars at the end of a series. Each
 * row is skipped, written over the newest bar, appended or refused. A refusal ends the loop, yet
 * the bars already added stay and the capacity limit is still applied.
 */
#include "chart/barras_diarias.h"

#include "chart/campos_cotacao.h"
#include "platform/numeros.h"

#include <cmath>
#include <optional>

namespace qv {

namespace {

// The plain text of a stored value. The marker "V" is written plain in both
// databases (the skip test reads it before unscrambling). Plain values are
// only viewed; scrambled ones are unscrambled into `guarda`.
class Decodificador {
 public:
  explicit Decodificador(const OpcoesBarrasDiarias& o) : o_(o) {}

  // The view points into `guardado` or `guarda`, so it holds only while that string lives
  // unchanged.
  std::string_view Texto(const std::string& guardado, std::string& guarda) const {
    if (!o_.bancoPrincipal || guardado == "V") return guardado;
    guarda = o_.embaralha ? Desembaralha(guardado, *o_.embaralha) : Desembaralha(guardado);
    return guarda;
  }

 private:
  const OpcoesBarrasDiarias& o_;
};

// Compares the texts as stored, and all five must match: a row that matches only in part goes on
// to be read as numbers.
bool PassaLinha(const LinhaCotacao& l, bool bancoPrincipal) {
  if (bancoPrincipal)
    return l.Abert == "V" && l.Fech == "V" && l.Max == "V" && l.Min == "V" && l.Vol == "V";
  return l.Abert == "V" && l.Fech == "0" && l.Max == "0" && l.Min == "0" && l.Vol == "0";
}

}  // namespace

ResultadoBarrasDiarias AcrescentaBarrasDiarias(SerieBarras& serie, std::span<const LinhaCotacao> linhas,
                                               const OpcoesBarrasDiarias& opcoes) {
  ResultadoBarrasDiarias r;
  auto recusa = [&r](int i, std::string motivo) {
    r.ok = false;
    r.linhaRecusada = i;
    r.motivo = std::move(motivo);
  };
  // Written as a negated test so that NaN is refused too. It comes before any change to the
  // series, and -1 says that no row is at fault.
  if (opcoes.emDolar && !(opcoes.baseDolar > 0 && std::isfinite(opcoes.baseDolar))) {
    recusa(-1, "base do dólar inválida");
    return r;
  }
  const Decodificador dec(opcoes);
  serie.Reserva(serie.n() + static_cast<int>(linhas.size()));

  for (size_t i = 0; i < linhas.size() && r.ok; ++i) {
    const LinhaCotacao& l = linhas[i];
    const int indice = static_cast<int>(i);
    if (l.Data.size() != 8) {  // intraday rows share the table
      ++r.ignoradas;
      continue;
    }
    const auto dia = LeDiaAMD(l.Data);
    if (!dia) {
      recusa(indice, "data inválida: " + l.Data);
      break;
    }
    if (PassaLinha(l, opcoes.bancoPrincipal)) {
      ++r.ignoradas;
      continue;
    }
    const int n = serie.n();
    // Keeps the days ascending. An equal day passes and replaces the newest bar below, so of two
    // rows for one day the later one wins.
    if (n > 0 && *dia < serie.Dia(n)) {
      ++r.ignoradas;
      continue;
    }

    Barra b;
    b.data = {*dia, 0, FormaData::Dia};
    std::string g1, g2, g3, g4;
    const auto abert = NumeroGuardado(dec.Texto(l.Abert, g1));
    const auto fech = NumeroGuardado(dec.Texto(l.Fech, g2));
    const auto max = NumeroGuardado(dec.Texto(l.Max, g3));
    const auto min = NumeroGuardado(dec.Texto(l.Min, g4));
    if (!abert || !fech || !max || !min) {
      recusa(indice, "preço inválido em " + l.Data);
      break;
    }
    // Prices are stored in hundredths: "1234" becomes 12.34.
    b.abert = *abert / 100;
    b.fech = *fech / 100;
    b.max = *max / 100;
    b.min = *min / 100;
    double reais = 0;
    // g1 to g3 can be reused here because the prices were already read out of them as numbers.
    if (!LeContagem(dec.Texto(l.Neg, g1), b.neg, b.negMarcado) ||
        !LeContagem(dec.Texto(l.Vol, g2), b.vol, b.volMarcado) ||
        !LeContagem(dec.Texto(l.Reais, g3), reais, b.reaisMarcado)) {
      recusa(indice, "volume inválido em " + l.Data);
      break;
    }
    b.reais = reais / 100;
    if (opcoes.emDolar) {
      const auto valor = NumeroGuardado(l.Valor);
      // A missing rate becomes 0 and is refused below. With a base of 1000, a Valor of 5250 gives
      // 5.25, and a price of 10.50 becomes 2.00 when division is asked for; `reais` is not
      // divided.
      const double taxa = valor ? *valor / opcoes.baseDolar : 0;
      if (!(taxa > 0) || !std::isfinite(taxa)) {
        recusa(indice, "cotação do dólar inválida em " + l.Data);
        break;
      }
      b.fatorDolar = taxa;
      if (opcoes.divideDolar) {
        b.abert /= taxa;
        b.fech /= taxa;
        b.max /= taxa;
        b.min /= taxa;
      }
    }

    if (n > 0 && *dia == serie.Dia(n)) {
      serie.Grava(n, b);
      ++r.substituidas;
    } else {
      serie.Acrescenta(b);
      ++r.acrescentadas;
    }
  }
  r.descartadas = serie.LimitaBarras(opcoes.capacidade);
  return r;
}

}  // namespace qv
