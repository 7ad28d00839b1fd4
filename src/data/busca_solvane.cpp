/*
 * Answers the per-bar lookups from a text held in memory and leaves the page requests to the
 * timer. BuscaSolvane takes the contract from the chart symbol, loads its file if there is one and
 * searches indice_; Tick, running later, fetches the contract page and the day page. Both paths
 * meet in texto_, which holds the contract part, then kMarcaSolvane, then the day part. MudaTexto
 * is the one place that replaces texto_, so the index is rebuilt with it.
 */
#include "data/busca_solvane.h"

#include "platform/registro.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "common/arquivo_texto.h"
#include "common/consulta_grafico.h"
#include "common/conversoes.h"
#include "common/sessao.h"
#include "common/versao.h"
#include "data/codifica_url.h"
#include "data/pega_url.h"
#include "data/cache_respostas.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "platform/textos.h"

namespace qv {
namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }

// yyyymmdd followed by the seconds since midnight in `digitos` digits.
int64_t Estampa(const Relogio& relogio, int digitos) {
  DataHora d = relogio.Agora();
  int64_t segundos = d.hora * 3600 + d.minuto * 60 + d.segundo;
  // With 10 digits, 20240305 at 10:00:00 gives 202403050000036000. Twelve digits would exceed
  // int64_t.
  int64_t escala = 1;
  for (int i = 0; i < digitos; ++i) escala *= 10;
  return (static_cast<int64_t>(d.ano) * 10000 + d.mes * 100 + d.dia) * escala + segundos;
}

std::string TrocaCaractere(std::string texto, char de, char para) {
  for (char& c : texto)
    if (c == de) c = para;
  return texto;
}

}  // namespace

std::string Solvane::ArquivoContrato(std::string_view sufixo) {
  return PastaPrograma() + "/dados/" + std::string(sufixo) + ".slv";
}

void Solvane::MudaTexto(std::string texto) {
  texto_ = std::move(texto);
  // The keys are views into texto_, so they must go whenever it is replaced.
  indice_.clear();
  const std::string& t = texto_;
  for (size_t p = 0; p + 12 < t.size(); ++p) {
    size_t q = p;
    while (q < p + 12 && Digito(t[q])) ++q;
    if (q < p + 12 || t[q] != '_') continue;
    size_t r = q + 1;
    while (r < t.size() && Digito(t[r])) ++r;
    if (r == q + 1 || r >= t.size() || t[r] != '_' || r + 5 > t.size()) continue;
    // For "202403051030_5_0_PR" q stops at 12 and r at 14, and the key is the 19 characters up to
    // r + 5. emplace keeps the first position of a repeated key, as a plain find would.
    indice_.emplace(std::string_view(t).substr(p, r + 5 - p), p);
  }
}

void Solvane::Mescla() {
  if (dados_.empty() || dados_.find("_" + ultSufixo_ + "_") == std::string::npos) return;
  // Cutting at the marker drops the earlier day part, so repeated merges replace it instead of
  // piling up; without a marker find gives npos and the whole text is kept.
  std::string texto = texto_.substr(0, texto_.find(kMarcaSolvane));
  texto += kMarcaSolvane;
  texto += dados_;
  MudaTexto(std::move(texto));
}

void Solvane::BuscaContrato(const ServicosBusca& busca) {
  std::string sufixo = ultSufixo_;
  std::string resposta = PegaURL(busca, SiteServicoPadrao() + "/slv/?S=" + CodificaURL(sufixo, true), "1", false);
  if (sufixo != ultSufixo_) return;  // chart window 1 moved on while the page came
  contratoCarregado_ = true;
  // Kept even when empty: the page is not asked again before the next start.
  std::error_code erro;
  std::filesystem::create_directories(PastaPrograma() + "/dados", erro);
  GravaTexto(ArquivoContrato(sufixo), resposta);
  MudaTexto(std::move(resposta));
  Mescla();
}

void Solvane::BuscaDia(const ServicosBusca& busca, int64_t agora) {
  // Set before the request, so a failed one also starts the 60 s wait.
  ultPedido_ = agora;
  VersaoPrograma v = Versao();
  std::string url = SiteServicoPadrao() + "/login/solvane.asp?T=" + CodificaURL(SessaoAtual().TokenSessao, true) +
                    "&V=" + std::to_string(v.maior) + "." + std::to_string(v.menor) + "." +
                    std::to_string(v.revisao) + "&G=1";
  std::string resposta = PegaURL(busca, url, "1", false);
  size_t marca = resposta.find(kMarcaSolvane);
  if (marca == std::string::npos) return;
  // The order matters: "_" becomes "|" first, then "-" becomes "_". The other way round, the
  // separators just made from "-" would turn into "|" too and no key would match.
  dados_ = TrocaCaractere(TrocaCaractere(resposta.substr(marca + kMarcaSolvane.size()), '_', '|'), '-', '_');
  if (!contratoCarregado_) return;
  std::string antes = texto_;
  Mescla();
  if (texto_ != antes) GravaTexto(ArquivoContrato(ultSufixo_), texto_);
}

std::string Solvane::BuscaSolvane(const ServicosBusca& busca, int16_t intervalo, std::string_view item,
                                  std::string_view estampa, GraficoConsultado& janela1) {
  const bool ligou = !timerAtivo_;
  timerAtivo_ = true;
  if (ligou && registro_)
    if (PollSolvane* poll = registro_->Procura<PollSolvane>()) poll->Acorda();
  DataHora d = busca.relogio.Agora();
  char tag[40];
  std::snprintf(tag, sizeof tag, "%04d%02d%02d%012d", d.ano, d.mes, d.dia,
                d.hora * 3600 + d.minuto * 60 + d.segundo);
  tagTimer_ = tag;
  tagSegundos_ = SegundosDesdeEpoca(d);

  std::string simbolo = janela1.SimboloGrafico();
  // "WINJ24" gives the suffix "J24" and, below, inicio "WIN".
  sufixo_ = simbolo.size() >= 3 ? simbolo.substr(simbolo.size() - 3) : simbolo;
  std::string inicio = simbolo.substr(0, 3);
  aplica_ = false;
  if (inicio != "WIN" && inicio != "IND") return {};
  if (sufixo_.size() != 3 || Digito(sufixo_[0]) || !Digito(sufixo_[1]) || !Digito(sufixo_[2])) return {};
  aplica_ = true;

  if (sufixo_ != ultSufixo_) {
    ultSufixo_ = sufixo_;
    contratoCarregado_ = false;
    // dados_ survives the change of contract, since Mescla checks that it mentions the new suffix
    // before joining it.
    MudaTexto({});
  }
  if (!contratoCarregado_ && ExisteArquivo(ArquivoContrato(sufixo_))) {
    contratoCarregado_ = true;
    MudaTexto(LeTexto(ArquivoContrato(sufixo_)));
    Mescla();
  }
  // Otherwise the timer's next tick fetches the page.

  if (intervalo < 1) return {};
  std::string i = Maiusculas(item);
  i = Substitui(Substitui(Substitui(Substitui(i, "C;", "0_"), "E;", "0_"), "V;", "1_"), "S;", "1_");
  i = Substitui(i, " ", "");
  std::string_view quatro = std::string_view(i).substr(0, 4);

  int64_t t = 0;
  for (char c : estampa) {
    if (!Digito(c)) break;
    t = t * 10 + (c - '0');
  }
  std::string chave;
  // Tries each minute the bar covers: 202403051058 with intervalo 5 looks up 1058, 1059, 1100,
  // 1101 and 1102.
  for (int k = 0; k < intervalo; ++k) {
    if (k > 0) ++t;
    if (t % 100 >= 60) t += 40;  // the minute runs over into the next hour
    chave = std::to_string(t) + "_" + std::to_string(intervalo) + "_";
    chave += quatro;
    size_t pos;
    // The index holds only 12-digit stamps followed by four characters of the item; a "_" at
    // position 12 shows that t has that length.
    if (chave.size() > 12 && chave[12] == '_' && quatro.size() == 4) {
      auto achado = indice_.find(chave);
      if (achado == indice_.end()) continue;
      pos = achado->second;
    } else {
      // A stamp of another length: the plain search.
      pos = texto_.find(chave);
      if (pos == std::string::npos) continue;
    }
    if (i.find("DATA") != std::string::npos) return std::to_string(t);
    if (i.find("PRECO") != std::string::npos) return texto_.substr(pos + chave.size(), 5);
    return "0";
  }
  return "0";
}

void Solvane::Tick(const ServicosBusca& busca) {
  if (!timerAtivo_) return;
  if (SegundosDesdeEpoca(busca.relogio.Agora()) > tagSegundos_ + 600) {
    timerAtivo_ = false;
    return;
  }
  // Nothing to fetch while chart window 1 shows no contract of the index.
  if (!aplica_) return;
  if (!contratoCarregado_) BuscaContrato(busca);
  int64_t agora = Estampa(busca.relogio, 10);
  // Once a day page has given data it is asked for at each tick. At midnight the stamp jumps by
  // nearly 10^10, so the 60 s wait ends at once.
  if (!dados_.empty() || ultPedido_ + 60 <= agora) BuscaDia(busca, agora);
}

}  // namespace qv
