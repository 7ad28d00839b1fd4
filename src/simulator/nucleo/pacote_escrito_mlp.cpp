#include "simulator/nucleo/pacote_escrito_mlp.h"

#include "platform/codec_ansi.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

namespace {

constexpr size_t kMaiorTabela = 1000000;
const std::string kSeparador = "\xC3\xB1";  // ñ, character 241 of the package's code page

// The text as the package file will hold it: a character the code page
// lacks is already its "?".
std::string NoCodigo(const std::string& t) { return AnsiParaTexto(TextoParaAnsi(t)); }

// The per-year records of the yearly baseline, in the quality table's row
// order; none when a row names a year the baseline does not hold.
std::optional<std::string> Origem(const EstadoMLP& e, const std::vector<std::string>& anos) {
  std::string t;
  for (const std::string& a : anos) {
    const long long ano = LeInteiro(a).value_or(0);
    if (ano <= 0) continue;
    if (ano < 1900 || ano > 2100) return std::nullopt;
    const auto i = static_cast<size_t>(ano - 1900);
    t += std::to_string(ano) + "_" + TextoNumero(e.BaseQtd[i]) + "_" + TextoNumero(e.BaseSoma[i]) + "_" +
         TextoNumero(e.BaseQuad[i]) + "_" + TextoNumero(e.BaseSQN[i]) + "|";
  }
  return t;
}

}  // namespace

std::string CorpoColunaMLP(const std::vector<LinhaTabOperMLP>& tabela, int coluna) {
  // Element 0 of the column holds no trade: the body opens with its
  // separator. A column of the whole 1,000,000 trades, none empty, has no
  // empty element to end at: its body is empty.
  if (tabela.size() >= kMaiorTabela) {
    bool semVazio = true;
    for (const LinhaTabOperMLP& l : tabela) semVazio = semVazio && !l[static_cast<size_t>(coluna - 1)].empty();
    if (semVazio) return {};
  }
  std::string corpo = kSeparador;
  for (const LinhaTabOperMLP& l : tabela) {
    const std::string& v = l[static_cast<size_t>(coluna - 1)];
    if (v.empty()) break;
    corpo += v + kSeparador;
  }
  return corpo;
}

PacoteEscritoMLP MontaPacoteMLP(const EstadoMLP& e, const JanelaPacoteMLP& j) {
  PacoteEscritoMLP r;
  if (!j.primeiraSerie) {
    r.falha = "a tabela de séries não tem linhas";
    return r;
  }
  if (e.TabOperMLP.size() > kMaiorTabela) {
    r.falha = "há mais operações do que a tabela guarda";
    return r;
  }
  const std::optional<std::string> orig = Origem(e, j.anosQualidade);
  if (!orig) {
    r.falha = "um ano da tabela de qualidade está fora de 1900 a 2100";
    return r;
  }
  PacoteMLP p;
  p.layout = NoCodigo(j.layout);
  const std::string ultima = e.TabOperMLP.empty() ? std::string() : e.TabOperMLP.back()[0];
  p.secoes[0] = NoCodigo(*j.primeiraSerie + "|" + ultima);
  p.secoes[1] = NoCodigo(e.TextoMLP);
  p.secoes[2] = std::to_string(e.DecimaisAtivo) + "|" + std::to_string(e.ModoDisparo) + "|" +
                (j.chkContra ? "1" : "0") + "||" + std::to_string(e.TabOperMLP.size());
  p.secoes[3] = NoCodigo(e.LogOperacoes);
  for (int c = 1; c <= 9; ++c) p.secoes[static_cast<size_t>(c + 3)] = NoCodigo(CorpoColunaMLP(e.TabOperMLP, c));
  std::string filtros;
  for (const std::string& c : j.caixas) filtros += c + "|";
  for (int t = 0; t < kNumTabelasMLP; ++t)
    if (t != kTabAjuste) filtros += j.tags[static_cast<size_t>(t)] + "|";
  p.filtros = NoCodigo(filtros);
  p.orig = *orig;
  p.temOrig = true;
  p.hist = "0";
  // The reader takes each tag at its first occurrence and drops NULs from
  // the encoded sections: a package whose texts would read otherwise is
  // not written.
  const LeituraPacoteMLP lido = LePacoteMLP(EscrevePacoteMLP(p));
  if (!lido.pacote || !(*lido.pacote == p)) {
    r.falha = "um texto do MLP contém uma marca do próprio arquivo (" + (lido.tag.empty() ? std::string("[DADOS]") : lido.tag) + ")";
    return r;
  }
  r.pacote = std::move(p);
  return r;
}

std::optional<TituloRotuloMLP> TituloDoRotuloMLP(const std::string& lblMLP) {
  // Positions counted from 1, a missing word at 0, as the label's old
  // reading counted them.
  const size_t c = lblMLP.find("Comprados:"), v = lblMLP.find("Vendidos:");
  const long long pc = c == std::string::npos ? 0 : static_cast<long long>(c) + 1;
  const long long pv = v == std::string::npos ? 0 : static_cast<long long>(v) + 1;
  const size_t quebra = lblMLP.find("\r\n");
  if (pv - pc < 12 || quebra == std::string::npos) return std::nullopt;
  TituloRotuloMLP t;
  const size_t inicio = static_cast<size_t>(pc + 10 - 1);
  const std::string comprados =
      Substitui(lblMLP.substr(std::min(inicio, lblMLP.size()), static_cast<size_t>(pv - pc - 12)), ":", "");
  t.comprados = std::string(AparaEspacos(comprados));
  t.primeiraLinha = Substitui(lblMLP.substr(0, quebra), "Operando ", "");
  return t;
}

std::optional<std::string> NomePropostoPacoteMLP(const std::string& lblMLP) {
  const std::optional<TituloRotuloMLP> t = TituloDoRotuloMLP(lblMLP);
  if (!t) return std::nullopt;
  std::string nome = "MLP " + t->comprados + " - " + t->primeiraLinha;
  for (char& ch : nome) {
    const auto u = static_cast<unsigned char>(ch);
    if (ch == '/' || ch == '\\' || u < 32 || u == 127) ch = ' ';
  }
  for (size_t p = nome.find(".."); p != std::string::npos; p = nome.find("..")) nome.erase(p, 1);
  return nome;
}

}  // namespace qv
