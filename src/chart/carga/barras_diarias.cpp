#include "chart/carga/barras_diarias.h"

#include "chart/carga/campos_cotacao.h"
#include "common/conversoes.h"
#include "platform/numeros.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace qv {

namespace {

// The plain text of a stored value. The marker "V" is written plain in both
// databases (the skip test reads it before unscrambling). Plain values are
// only viewed; scrambled ones are unscrambled into `guarda`.
class Decodificador {
 public:
  explicit Decodificador(const OpcoesBarrasDiarias& o) : o_(o) {}

  std::string_view Texto(const std::string& guardado, std::string& guarda) const {
    if (!o_.bancoPrincipal || guardado == "V") return guardado;
    guarda = o_.embaralha ? Desembaralha(guardado, *o_.embaralha) : Desembaralha(guardado);
    return guarda;
  }

 private:
  const OpcoesBarrasDiarias& o_;
};

bool PassaLinha(const LinhaCotacao& l, bool bancoPrincipal) {
  if (bancoPrincipal)
    return l.Abert == "V" && l.Fech == "V" && l.Max == "V" && l.Min == "V" && l.Vol == "V";
  return l.Abert == "V" && l.Fech == "0" && l.Max == "0" && l.Min == "0" && l.Vol == "0";
}

// The decimal form of each stored column over the rows of one build. The
// four prices of a row are written together, so they share one form.
struct FormasLinhas {
  FormaColuna precos, reais, vol, neg, valor;
};

// The value columns of a row in the order they are kept in `inteiros`.
enum ColunaValor { kAbert, kMax, kMin, kFech, kReais, kVol, kNeg, kValor, kColunasValor };

// A whole number reads the same in both forms: the pass that looks at the
// forms keeps, per row and column, the value of each text that is one (NaN
// for any other), so the rows' texts are unscrambled and read once.
FormasLinhas FormasDe(std::span<const LinhaCotacao> linhas, const Decodificador& dec, bool emDolar,
                      std::vector<double>& inteiros) {
  FormasLinhas f;
  inteiros.assign(linhas.size() * kColunasValor, std::numeric_limits<double>::quiet_NaN());
  std::string g;
  double* v = inteiros.data();
  auto observa = [&](FormaColuna& forma, std::string_view texto, double& destino) {
    if (const auto inteiro = LeInteiro(texto)) destino = static_cast<double>(*inteiro);
    else forma.Observa(texto);
  };
  for (const LinhaCotacao& l : linhas) {
    observa(f.precos, dec.Texto(l.Abert, g), v[kAbert]);
    observa(f.precos, dec.Texto(l.Max, g), v[kMax]);
    observa(f.precos, dec.Texto(l.Min, g), v[kMin]);
    observa(f.precos, dec.Texto(l.Fech, g), v[kFech]);
    observa(f.reais, dec.Texto(l.Reais, g), v[kReais]);
    observa(f.vol, dec.Texto(l.Vol, g), v[kVol]);
    observa(f.neg, dec.Texto(l.Neg, g), v[kNeg]);
    if (emDolar) observa(f.valor, l.Valor, v[kValor]);
    v += kColunasValor;
  }
  return f;
}

}  // namespace

ResultadoBarrasDiarias AcrescentaBarrasDiarias(SerieBarras& serie, std::span<const LinhaCotacao> linhas,
                                               const OpcoesBarrasDiarias& opcoes) {
  ResultadoBarrasDiarias r;
  if (opcoes.emDolar && !(opcoes.baseDolar > 0 && std::isfinite(opcoes.baseDolar))) {
    r.ok = false;
    r.motivo = "base do dólar inválida";
    return r;
  }
  const Decodificador dec(opcoes);
  std::vector<double> inteiros;
  const FormasLinhas formas = FormasDe(linhas, dec, opcoes.emDolar, inteiros);
  const FormaDecimal fPrecos = formas.precos.Forma();
  serie.Reserva(serie.n() + static_cast<int>(linhas.size()));

  for (size_t i = 0; i < linhas.size(); ++i) {
    const LinhaCotacao& l = linhas[i];
    const double* lido = inteiros.data() + i * kColunasValor;
    auto pula = [&](std::string motivo) { r.puladas.push_back({static_cast<int>(i), std::move(motivo)}); };
    if (l.Data.size() != 8) {  // intraday rows share the table
      ++r.ignoradas;
      continue;
    }
    const auto dia = LeDiaAMD(l.Data);
    if (!dia) {
      pula("data inválida " + TextoCitado(l.Data));
      continue;
    }
    if (PassaLinha(l, opcoes.bancoPrincipal)) {
      ++r.ignoradas;
      continue;
    }
    const int n = serie.n();
    if (n > 0 && *dia < serie.Dia(n)) {
      ++r.ignoradas;
      continue;
    }

    Barra b;
    b.data = {*dia, 0, FormaData::Dia};
    std::string g;
    // The first column that does not read, and its stored text.
    const char* ruim = nullptr;
    const std::string* textoRuim = nullptr;
    auto recusa = [&](const char* coluna, const std::string& guardado) {
      ruim = coluna;
      textoRuim = &guardado;
    };
    auto preco = [&](const std::string& guardado, const char* coluna, ColunaValor k, double& destino) {
      if (ruim) return;
      if (!std::isnan(lido[k]))
        destino = lido[k] / 100;
      else if (const auto v = NumeroGuardado(dec.Texto(guardado, g), fPrecos))
        destino = *v / 100;
      else
        recusa(coluna, guardado);
    };
    auto contagem = [&](const std::string& guardado, const char* coluna, ColunaValor k, const FormaColuna& forma,
                        double& valor, bool& marcado) {
      if (ruim) return;
      if (!std::isnan(lido[k])) {
        valor = lido[k];  // a number: not the no-trade marker
        marcado = false;
      } else if (!LeContagem(dec.Texto(guardado, g), valor, marcado, forma.Forma())) {
        recusa(coluna, guardado);
      }
    };
    preco(l.Abert, "Abert", kAbert, b.abert);
    preco(l.Fech, "Fech", kFech, b.fech);
    preco(l.Max, "Max", kMax, b.max);
    preco(l.Min, "Min", kMin, b.min);
    double reais = 0;
    contagem(l.Neg, "Neg", kNeg, formas.neg, b.neg, b.negMarcado);
    contagem(l.Vol, "Vol", kVol, formas.vol, b.vol, b.volMarcado);
    contagem(l.Reais, "Reais", kReais, formas.reais, reais, b.reaisMarcado);
    if (ruim) {
      pula(AMDParaData(l.Data) + " (" + ruim + " inválido " + TextoCitado(dec.Texto(*textoRuim, g)) + ")");
      continue;
    }
    b.reais = reais / 100;
    if (opcoes.emDolar) {
      const auto valor = !std::isnan(lido[kValor]) ? std::optional<double>(lido[kValor])
                                                   : NumeroGuardado(l.Valor, formas.valor.Forma());
      const double taxa = valor ? *valor / opcoes.baseDolar : 0;
      if (!(taxa > 0) || !std::isfinite(taxa)) {
        pula(AMDParaData(l.Data) + " (cotação do dólar inválida " + TextoCitado(l.Valor) + ")");
        continue;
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
