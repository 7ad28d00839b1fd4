#include "chart/carga/cache_cot.h"

#include "chart/carga/chaves_grafico.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace qv {

namespace {


void Numero(std::string& s, double x) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  s.append(buf, r.ptr);
}

std::optional<double> LeDouble(std::string_view t) {
  double x = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

// Splits on one character without copies.
std::vector<std::string_view> Divide(std::string_view t, char sep) {
  std::vector<std::string_view> partes;
  size_t inicio = 0;
  for (;;) {
    const size_t p = t.find(sep, inicio);
    if (p == std::string_view::npos) {
      partes.push_back(t.substr(inicio));
      return partes;
    }
    partes.push_back(t.substr(inicio, p - inicio));
    inicio = p + 1;
  }
}

}  // namespace

bool ChaveCache753(Periodo periodo, bool megaHist, std::string_view simbolo) {
  return periodo == Periodo::Diario && !megaHist && simbolo.find('$') == std::string_view::npos;
}

std::string ChaveCache(std::string_view simbolo, bool r753, std::string_view tipo) {
  std::string chave(simbolo);
  chave += r753 ? "-753-" : "-";
  chave += tipo;
  return chave;
}

void GravaCacheCot(std::string_view simbolo, bool r753, std::string_view valor, std::string_view tipo) {
  const std::string chave = ChaveCache(simbolo, r753, tipo);
  GravaConfig(kAplicacao, kSecaoGraficos, chave, "");
  GravaConfig(kAplicacao, kSecaoGraficos, chave, valor);
}

void ApagaCacheSimbolo(std::string_view simbolo) {
  for (bool r753 : {true, false})
    for (std::string_view tipo : {"CORR2", "COT2"}) ApagaConfig(kAplicacao, kSecaoGraficos, ChaveCache(simbolo, r753, tipo));
}

std::string TextoCacheCot(const SerieBarras& s, double menorMinimo) {
  const int n = s.n();
  std::string t;
  t.reserve(static_cast<size_t>(n + 1) * 120 + 64);
  t += s.Data(n);
  t += '_';
  t += s.Data(1);
  t += '_';
  t += std::to_string(n);
  t += '_';
  Numero(t, menorMinimo);

  auto campo = [&](auto escreve) {
    t += '_';
    for (int k = 1; k <= n; ++k) {
      t += ' ';
      escreve(k);
    }
  };
  campo([&](int k) { t += std::to_string(s.Dia(k)); });
  campo([&](int k) { Numero(t, s.Abert(k)); });
  campo([&](int k) { Numero(t, s.Fech(k)); });
  campo([&](int k) { Numero(t, s.Max(k)); });
  campo([&](int k) { Numero(t, s.Min(k)); });
  campo([&](int k) { s.NegMarcado(k) ? void(t += 'V') : Numero(t, s.Neg(k)); });
  campo([&](int k) { s.VolMarcado(k) ? void(t += 'V') : Numero(t, s.Vol(k)); });
  campo([&](int k) { s.ReaisMarcado(k) ? void(t += 'V') : Numero(t, s.Reais(k)); });
  campo([&](int k) {
    if (s.FatorDolar(k) > 0) Numero(t, s.FatorDolar(k));
  });
  campo([&](int k) {
    if (s.MarcaCompra(k)) t += "True";
  });
  campo([&](int k) {
    if (s.MarcaVenda(k)) t += "True";
  });
  t += "_@";
  return t;
}

std::optional<CacheRestaurado> LeTextoCacheCot(std::string_view texto) {
  const auto campos = Divide(texto, '_');
  if (campos.size() != 16 || campos[15] != "@") return std::nullopt;
  int n = -1;
  {
    const auto r = std::from_chars(campos[2].data(), campos[2].data() + campos[2].size(), n);
    if (r.ec != std::errc() || r.ptr != campos[2].data() + campos[2].size() || n < 1 || n > kBarrasPorCarga)
      return std::nullopt;
  }
  const auto menor = LeDouble(campos[3]);
  if (!menor) return std::nullopt;

  std::array<std::vector<std::string_view>, 11> arrays;
  for (size_t i = 0; i < arrays.size(); ++i) {
    arrays[i] = Divide(campos[4 + i], ' ');
    if (arrays[i].size() != static_cast<size_t>(n) + 1 || !arrays[i][0].empty()) return std::nullopt;
  }
  auto contagem = [](std::string_view t, double& v, bool& marcado) {
    marcado = t == "V";
    if (marcado) {
      v = 0;
      return true;
    }
    const auto x = LeDouble(t);
    if (x) v = *x;
    return x.has_value();
  };

  CacheRestaurado c;
  c.menorMinimo = *menor;
  c.ultimaData = std::string(campos[0]);
  c.primeiraData = std::string(campos[1]);
  c.serie.Reserva(n + 1);
  for (int k = 1; k <= n; ++k) {
    const size_t i = static_cast<size_t>(k);
    Barra b;
    const auto dia = LeDiaAMD(arrays[0][i]);
    const auto abert = LeDouble(arrays[1][i]), fech = LeDouble(arrays[2][i]), max = LeDouble(arrays[3][i]),
               min = LeDouble(arrays[4][i]);
    if (!dia || !abert || !fech || !max || !min) return std::nullopt;
    b.data = {*dia, 0, FormaData::Dia};
    b.abert = *abert;
    b.fech = *fech;
    b.max = *max;
    b.min = *min;
    if (!contagem(arrays[5][i], b.neg, b.negMarcado) || !contagem(arrays[6][i], b.vol, b.volMarcado) ||
        !contagem(arrays[7][i], b.reais, b.reaisMarcado))
      return std::nullopt;
    if (!arrays[8][i].empty()) {
      const auto f = LeDouble(arrays[8][i]);
      if (!f || !(*f > 0)) return std::nullopt;
      b.fatorDolar = *f;
    }
    b.marcaCompra = arrays[9][i] == "True";
    b.marcaVenda = arrays[10][i] == "True";
    if (!c.serie.Acrescenta(b)) return std::nullopt;
  }
  if (c.ultimaData != c.serie.Data(n) || c.primeiraData != c.serie.Data(1)) return std::nullopt;
  return c;
}

}  // namespace qv
