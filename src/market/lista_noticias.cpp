/*
 * Turns the service's news reply into display rows and reads a row back into the item it stands
 * for. LinhasNoticias writes the dashes and fixed columns that ItemDaLinha relies on, so the row's
 * form must change in both together. ToqueNoticias carries the filter and the first row from one
 * load to the next: PodeTocar runs before a load, and its answer goes to Toca after it.
 */
#include "market/lista_noticias.h"

namespace qv {
namespace {

std::string Apara(std::string_view t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return std::string(t.substr(a, t.find_last_not_of(' ') - a + 1));
}

}  // namespace

std::vector<std::string> LinhasNoticias(std::string_view resposta) {
  std::string t(resposta);
  // Each search starts again at the beginning, so a marker that appears only when another is cut
  // out of its middle goes too.
  for (const char* m : {"<i>", "</i>", "<b>", "</b>"})
    for (size_t p; (p = t.find(m)) != std::string::npos;) t.erase(p, std::string_view(m).size());
  std::vector<std::string> linhas;
  if (t == "0") return linhas;
  std::string_view r = t;
  while (!r.empty() && linhas.size() < kMaxLinhasNoticias) {
    std::string_view campos[5];
    bool completo = true;
    for (int i = 0; i < 5; ++i) {
      // Only the fifth field ends at "*", so a headline may contain byte 166.
      const size_t fim = r.find(i < 4 ? '\xA6' : '*');
      if (fim == std::string_view::npos) {
        completo = false;
        break;
      }
      campos[i] = r.substr(0, fim);
      r.remove_prefix(fim + 1);
    }
    if (!completo) break;
    std::string data(campos[0]), hora(campos[1]);
    // "20240315" becomes "15/03/2024"; a date with a slash, or one too short to cut, stays as it
    // came.
    if (data.find('/') == std::string::npos && data.size() >= 8)
      data = data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4);
    if (hora.find(':') == std::string::npos && hora.size() >= 6)
      hora = hora.substr(0, 2) + ":" + hora.substr(2, 2) + ":" + hora.substr(4, 2);
    const std::string fonte = campos[2] == "Ag. Brasil" ? "AB" : "VO";
    const std::string editorial(campos[3].substr(0, campos[3].find('/')));
    linhas.push_back(data + " - " + hora + " - " + fonte + " " + editorial + "  -  " + std::string(campos[4]));
  }
  return linhas;
}

ItemNoticia ItemDaLinha(std::string_view linha) {
  ItemNoticia item;
  size_t tracos[3] = {std::string_view::npos, std::string_view::npos, std::string_view::npos};
  size_t p = 0;
  for (size_t& t : tracos) {
    // Only the first three dashes divide the row, so a headline keeps its own.
    t = linha.find('-', p);
    if (t == std::string_view::npos) break;
    p = t + 1;
  }
  if (tracos[2] != std::string_view::npos) {
    const std::string fonte = Apara(linha.substr(tracos[1] + 1, tracos[2] - tracos[1] - 1));
    item.fonte = fonte.rfind("AB", 0) == 0 ? "Ag. Brasil" : "Valor Online";
    item.titulo = Apara(linha.substr(tracos[2] + 1));
  }
  item.dia = std::string(linha.substr(0, 10));
  // The hour starts at 13, after ten characters of day and " - "; five characters of "14:30:05"
  // give "14:30".
  item.hora = linha.size() > 13 ? std::string(linha.substr(13, 5)) : std::string();
  return item;
}

bool ToqueNoticias::PodeTocar(bool chkTexto, bool chkAlarme, const std::string& filtro) {
  if (!chkTexto) return false;
  // With chkTexto off the filter is not remembered, so a change made meanwhile silences the first
  // load after it is on again.
  if (filtro != filtroAnterior) {
    filtroAnterior = filtro;
    return false;
  }
  return chkAlarme;
}

bool ToqueNoticias::Toca(bool podeTocar, const std::string& primeira) {
  const bool toca = podeTocar && !primeira.empty() && primeira != noticiaTopo;
  // Stored even when ringing is not allowed, so a headline first seen in a silent load does not
  // ring later.
  noticiaTopo = primeira;
  return toca;
}

std::string FiltroNoticias(const std::string& texto, bool qualquerPalavra) {
  if (!qualquerPalavra) return texto;
  std::string s;
  for (char c : texto) s += c == ' ' ? std::string("\xC2\xA3") : std::string(1, c);
  return s;
}

}  // namespace qv
