#include "feeds/sinais_vx.h"

#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// The field up to `sep`; the rest then starts after it. Without `sep` the
// field and everything after it stay empty.
std::string Campo(std::string_view& resto, char sep) {
  const size_t p = resto.find(sep);
  if (p == std::string_view::npos) {
    resto = {};
    return {};
  }
  std::string campo(resto.substr(0, p));
  resto = resto.substr(p + 1);
  return campo;
}
void Pula(std::string_view& resto, char sep) {
  const size_t p = resto.find(sep);
  resto = p == std::string_view::npos ? std::string_view{} : resto.substr(p + 1);
}
std::string SemArroba(std::string s) { return s == "@" ? std::string() : s; }

int LinhaDoRegistro(std::string_view tag) {
  static constexpr std::pair<std::string_view, int> kLinhas[] = {{"#C_1", 1}, {"#C_2", 2}, {"#C_3", 3}, {"#C_4", 4},
                                                                 {"#CN1", 6}, {"#CN2", 7}, {"#D_1", 9}, {"#D_6", 10}};
  for (const auto& [t, l] : kLinhas)
    if (tag == t) return l;
  return 0;
}

// The earliest first and second levels of a group of rows.
struct NiveisVX {
  std::string preco1, hora1, preco2, hora2;
  void Considera(const LinhaSinaisVX& l) {
    if (hora1.empty() || hora1 > l[2]) {
      hora1 = l[2];
      preco1 = l[1];
    }
    if (hora2.empty() || hora2 > l[4]) {
      hora2 = l[4];
      preco2 = l[3];
    }
  }
  LinhaSinaisVX Linha(const std::string& contrato) const { return {contrato, preco1, hora1, preco2, hora2}; }
};

long SegundosArredondados(const DataHora& t) {
  return std::lround(t.hora * 3600 + t.minuto * 60 + t.segundo + t.milissegundo / 1000.0);
}

std::string Dia(const DataHora& t) {
  char d[16];
  std::snprintf(d, sizeof d, "%04d%02d%02d", t.ano, t.mes, t.dia);
  return d;
}

std::string Seis(std::string_view s) { return s.size() >= 6 ? std::string(s) : std::string(6 - s.size(), '0') + std::string(s); }

}  // namespace

void MontaTabSinaisVX(SinaisVX& s) {
  std::string_view texto = s.TextoSinaisVX;
  const std::string cab(texto.substr(0, 8));
  texto = texto.substr(std::min<size_t>(8, texto.size()));
  if (cab != s.CabSinaisVX) {
    s.CabSinaisVX = cab;
    s.TabSinaisVX = {};
  }
  NiveisVX indice, cheio, todos;
  std::string contrato;
  while (texto.find('#') != std::string_view::npos) {
    const size_t fim = texto.find('$');
    if (fim == std::string_view::npos) break;  // a last fragment without its "$" is not a record
    const std::string_view registro = texto.substr(0, fim);
    texto = texto.substr(fim + 1);
    const int linha = LinhaDoRegistro(registro.substr(0, 4));
    std::string_view resto = registro.substr(std::min<size_t>(5, registro.size()));
    LinhaSinaisVX l;
    l[0] = Campo(resto, '_');
    Pula(resto, ':');
    l[1] = SemArroba(Campo(resto, ';'));
    l[2] = SemArroba(Campo(resto, '_'));
    Pula(resto, ':');
    l[3] = SemArroba(Campo(resto, ';'));
    l[4] = SemArroba(std::string(resto));
    s.TabSinaisVX[linha] = l;
    if ((linha >= 1 && linha <= 4) || linha == 6 || linha == 7) {
      (linha <= 4 ? indice : cheio).Considera(l);
      if (todos.hora1.empty() || todos.hora2.empty()) contrato = l[0];
      todos.Considera(l);
    }
  }
  s.TabSinaisVX[0] = todos.Linha(contrato);
  s.TabSinaisVX[5] = indice.Linha(contrato);
  s.TabSinaisVX[8] = cheio.Linha(contrato);
}

bool TextoDaRespostaVXCD(std::string_view resposta, std::string& texto) {
  static constexpr std::string_view kMarca = "@VXCD@";
  const size_t p = resposta.find(kMarca);
  if (p == std::string_view::npos) return false;
  texto = std::string(resposta.substr(p + kMarca.size()));
  return true;
}

std::string UrlSinaisVX(std::string_view host, std::string_view token) {
  return "http://" + std::string(host) + "/sinais/?T=" + std::string(token);
}

std::string CarimboCacheVX(const DataHora& agora) { return Dia(agora) + std::to_string(SegundosArredondados(agora) + 1); }

bool CacheVXFresco(std::string_view h, const DataHora& agora) {
  if (h.empty()) return false;
  const std::string agora14 = Dia(agora) + Seis(std::to_string(SegundosArredondados(agora)));
  const std::string cache14 = std::string(h.substr(0, 8)) + Seis(h.substr(std::min<size_t>(8, h.size())));
  return !(agora14 > cache14);
}

bool ContaEsperaVXCD(std::string& tag) {
  if (tag.empty()) tag = "A";
  else if (tag == "A") tag = "B";
  else if (tag == "B") tag = "C";
  else {
    tag.clear();
    return true;
  }
  return false;
}

}  // namespace qv
