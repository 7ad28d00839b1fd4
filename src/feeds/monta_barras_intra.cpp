#include "feeds/monta_barras_intra.h"

#include "common/arquivo_texto.h"
#include "platform/numeros.h"
#include "platform/banco_dados.h"
#include "platform/caminhos.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace qv {

namespace {

struct Minuto {
  std::string dia;  // yyyymmdd
  int minuto = 0;   // since midnight
  long long v[7] = {};
};

bool LeMinuto(std::string_view r, Minuto& m) {
  if (r.size() < 14 || r[8] != '-' || r[13] != '|') return false;
  for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12})
    if (r[i] < '0' || r[i] > '9') return false;
  m.dia = std::string(r.substr(0, 8));
  const int h = (r[9] - '0') * 10 + (r[10] - '0'), mi = (r[11] - '0') * 10 + (r[12] - '0');
  if (h > 23 || mi > 59) return false;
  m.minuto = h * 60 + mi;
  r.remove_prefix(14);
  for (long long& campo : m.v) {
    const size_t p = r.find('|');
    if (p == std::string_view::npos) return false;
    const auto x = LeInteiro(r.substr(0, p));
    if (!x || *x < 0) return false;
    campo = *x;
    r.remove_prefix(p + 1);
  }
  return true;
}

std::string UltimoCarimbo(std::string_view texto) {
  std::string ultimo;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('@', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    const std::string_view r = texto.substr(inicio, fim - inicio);
    if (r.size() >= 13 && r[8] == '-') ultimo = std::max(ultimo, std::string(r.substr(0, 13)));
    inicio = fim + 1;
  }
  return ultimo;
}

}  // namespace

bool MontaBarrasIntra(std::string_view simbolo, std::string_view intervalo, std::string_view resposta,
                      std::string& barras) {
  const auto passo = LeInteiro(intervalo);
  if (!passo || *passo <= 0 || *passo > 1440) return false;
  const std::string arquivo = ArquivoDiaIntraday(simbolo, intervalo);
  const std::string novo = UltimoCarimbo(resposta);
  if (novo.empty()) return false;
  if (!arquivo.empty() && !(novo > UltimoCarimbo(LeTexto(arquivo)))) return false;

  std::vector<Minuto> minutos;
  size_t inicio = 0;
  while (inicio < resposta.size()) {
    size_t fim = resposta.find('@', inicio);
    if (fim == std::string_view::npos) fim = resposta.size();
    Minuto m;
    if (LeMinuto(resposta.substr(inicio, fim - inicio), m)) minutos.push_back(std::move(m));
    inicio = fim + 1;
  }
  if (minutos.empty()) return false;

  std::string texto;
  size_t i = 0;
  while (i < minutos.size()) {
    const Minuto& primeiro = minutos[i];
    const int inicioBarra = primeiro.minuto / static_cast<int>(*passo) * static_cast<int>(*passo);
    long long a = primeiro.v[0], f = primeiro.v[1], mx = primeiro.v[2], mn = primeiro.v[3];
    long long vol = 0, neg = 0, reais = 0;
    size_t j = i;
    for (; j < minutos.size() && minutos[j].dia == primeiro.dia &&
           minutos[j].minuto / static_cast<int>(*passo) * static_cast<int>(*passo) == inicioBarra;
         ++j) {
      f = minutos[j].v[1];
      mx = std::max(mx, minutos[j].v[2]);
      mn = std::min(mn, minutos[j].v[3]);
      vol += minutos[j].v[4];
      neg += minutos[j].v[5];
      reais += minutos[j].v[6];
    }
    char buf[192];
    std::snprintf(buf, sizeof buf, "%s%02d%02d|%lld|%lld|%lld|%lld|%lld|%lld|%lld|@", primeiro.dia.c_str(),
                  inicioBarra / 60, inicioBarra % 60, a, f, mx, mn, vol, neg, reais);
    texto += buf;
    i = j;
  }
  if (!arquivo.empty()) GravaTexto(arquivo, resposta);
  barras = std::move(texto);
  return true;
}

}  // namespace qv
