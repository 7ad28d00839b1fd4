/*
 * Turns list names, index entries and stored bytes into lists of symbols and back. Names pass
 * NomeListaValido before they become a path, and file lines pass LinhaValida before they become
 * entries. The readers refuse a bad input as a whole instead of returning part of it. No state is
 * kept between calls; the file-system folder and the settings store are the sole lasting data.
 */
#include "strategy/window/listas_ativos.h"

#include "chart/carga/chaves_grafico.h"
#include "common/arquivo_texto.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "common/conversoes.h"

#include <algorithm>
#include <filesystem>

namespace qv {

namespace {

constexpr std::string_view kPessoal = "Pessoal - ";
constexpr std::string_view kExtensao = ".stdat";

bool CaractereSimbolo(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '$';
}

// Accepts a bare symbol or a symbol with a four-digit suffix: "ABC" and "ABC:2405" pass, while
// "ABC:", "ABC:245" and ":2405" fail. With no colon, substr(0, npos) yields the whole line.
bool LinhaValida(std::string_view l) {
  if (l.empty() || l.size() > 64) return false;
  const size_t dois = l.find(':');
  const std::string_view simbolo = l.substr(0, dois);
  if (simbolo.empty() || !std::all_of(simbolo.begin(), simbolo.end(), CaractereSimbolo)) return false;
  if (dois == std::string_view::npos) return true;
  const std::string_view mes = l.substr(dois + 1);
  return mes.size() == 4 && std::all_of(mes.begin(), mes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool NomeListaValido(std::string_view nome) {
  if (nome.empty() || nome.size() > 100 || nome.front() == '.' || nome.find("..") != std::string_view::npos)
    return false;
  return std::none_of(nome.begin(), nome.end(), [](char c) {
    return c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 32);
  });
}

std::vector<std::string> EntradasListas(const std::string& pasta) {
  std::vector<std::string> pessoais;
  std::error_code ec;
  // A folder that cannot be opened sets ec and ends the loop at once, so the result then holds the
  // index names alone.
  for (std::filesystem::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nome = it->path().filename().string();
    if (nome.size() <= kExtensao.size() || !nome.ends_with(kExtensao)) continue;
    const std::string base = nome.substr(0, nome.size() - kExtensao.size());
    if (NomeListaValido(base)) pessoais.push_back(std::string(kPessoal) + base);
  }
  std::sort(pessoais.begin(), pessoais.end());
  std::string indices = LeValorPerfil(pasta + "/borvel.ind", "MAIN", "INDICES");
  // Each "@" closes a name: "A@@B@x" gives A and B, the empty name between the two marks is
  // skipped, and the unclosed x is left behind.
  for (size_t p; (p = indices.find('@')) != std::string::npos; indices.erase(0, p + 1))
    if (p > 0) pessoais.push_back(indices.substr(0, p));
  return pessoais;
}

std::string ArquivoDaEntrada(const std::string& pasta, std::string_view entrada) {
  std::string nome(entrada);
  for (size_t p; (p = nome.find(kPessoal)) != std::string::npos;) nome.erase(p, kPessoal.size());
  if (!NomeListaValido(nome)) return {};
  return pasta + "/" + nome + std::string(kExtensao);
}

std::string MembrosDoIndice(const std::string& pasta, std::string_view indice) {
  if (indice.empty() || indice.find_first_of("[]=\r\n") != std::string_view::npos) return {};
  std::string v = LeValorPerfil(pasta + "/borvel.ind", "MAIN", indice);
  // Drops the last character, the closing "@", so that "A@B@" becomes two lines without a trailing
  // line break.
  if (!v.empty()) v.pop_back();
  std::string r;
  for (char c : v) r += c == '@' ? std::string("\r\n") : std::string(1, c);
  return r;
}

std::string NormalizaLista(std::string_view texto) {
  std::string t = Maiusculas(texto);
  std::erase(t, ' ');
  const size_t ini = t.find_first_not_of(' ');
  t = ini == std::string::npos ? std::string() : t.substr(ini);
  std::erase_if(t, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 20 && u != 10 && u != 13;
  });
  return t;
}

std::string ListaMensal(std::string_view simbolo, int ano, int mes) {
  const int hoje = (ano % 100) * 100 + mes;
  std::string r;
  for (int y = 2011; y <= ano; ++y)
    for (int m = 1; m <= 12; ++m) {
      const int codigo = (y % 100) * 100 + m;
      // Codes compare as yymm numbers: for September 2011 hoje is 1109, so 1108 and 1109 are
      // listed and 1107 is not.
      if (codigo > 1107 && codigo <= hoje) r += std::string(simbolo) + ":" + std::to_string(codigo) + "\r\n";
    }
  return r;
}

LeituraLista LeLista(std::string_view bytes) {
  LeituraLista r;
  size_t ini = 0;
  while (ini <= bytes.size()) {
    size_t fim = bytes.find('\n', ini);
    const bool ultima = fim == std::string_view::npos;
    if (ultima) fim = bytes.size();
    std::string_view linha = bytes.substr(ini, fim - ini);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (!linha.empty()) {
      if (!LinhaValida(linha) || r.entradas.size() >= 100000) {
        r.entradas.clear();
        // The offset is that of the start of the refused line, not of the character in it: for
        // "AAA\r\nb" it is 5. Entries already read are dropped.
        r.erro = ini;
        return r;
      }
      r.entradas.emplace_back(linha);
    }
    if (ultima) break;
    ini = fim + 1;
  }
  return r;
}

std::string EscreveLista(const std::vector<std::string>& entradas) {
  std::string r;
  for (const std::string& e : entradas) r += e + "\r\n";
  return r;
}

bool CodigoContratoValido(std::string_view codigo) {
  return !codigo.empty() && codigo.size() <= 10 && std::all_of(codigo.begin(), codigo.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

std::optional<std::vector<std::string>> LeRespostaContratos(std::string_view r, std::string_view codigo) {
  if (r.empty() || codigo.empty() || r.find(codigo) == std::string_view::npos) return std::nullopt;
  const size_t ultimo = r.rfind("\r\n");
  if (ultimo == std::string_view::npos) return std::nullopt;
  std::vector<std::string> codigos;
  for (size_t ini = 0; ini < ultimo;) {
    // Finds a break in each pass, at the latest the one at ultimo, because ini is below ultimo
    // here. An empty line fails the code test and refuses the reply.
    const size_t fim = r.find("\r\n", ini);
    const std::string_view linha = r.substr(ini, fim - ini);
    if (!CodigoContratoValido(linha) || codigos.size() >= 500) return std::nullopt;
    codigos.emplace_back(linha);
    ini = fim + 2;
  }
  if (codigos.empty()) return std::nullopt;
  return codigos;
}

bool GravaArquivoContratos(const std::string& caminho, std::string_view texto) {
  return GravaArquivoBytes(caminho, texto);
}

void LimpaCacheGraficos() {
  // The keys are gathered first and deleted in one batch, so nothing is removed while the section
  // is being walked.
  std::vector<NomeConfig> apagar;
  for (const std::string& chave : ChavesConfig(kAplicacao, kSecaoGraficos))
    if (chave.find("-Intraday") == std::string::npos)
      apagar.push_back({std::string(kAplicacao), std::string(kSecaoGraficos), chave});
  ApagaConfigLote(apagar);
}

}  // namespace qv
