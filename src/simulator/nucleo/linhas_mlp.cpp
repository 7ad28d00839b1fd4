/*
 * Builds the rows and headings of the statistics tables as ready text. A row's key is "A" plus its
 * text, and the first row with a key stands: FormataValorMLP and AdicionaLinhaSQN look the key up
 * and leave a repeated one out, while AcrescentaLinhaMLP skips the look-up for callers that
 * already know the repeats. CabecalhosMLP sets the headings, called by FormataValorMLP for its
 * rows and by the caller itself before a series of direct appends.
 */
#include "simulator/nucleo/linhas_mlp.h"

#include <cmath>
#include <cstdint>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

bool Futuro(const std::string& t) {
  return t.compare(0, 3, "WIN") == 0 || t.compare(0, 3, "IND") == 0 || t.compare(0, 3, "DOL") == 0 ||
         t.compare(0, 3, "WDO") == 0;
}

// A header set only when it changes: a run sets the same ones on every row.
void Poe(std::string& cabecalho, const char* texto) {
  if (cabecalho != texto) cabecalho = texto;
}

}  // namespace

void CabecalhosMLP(TabelaEstatMLP& tabela, const std::string& tipo, int DecimaisAtivo, bool chkPTab) {
  // The tests below go by tipo and not by cab[0], which may have been renamed to "Ativo".
  auto& cab = tabela.cabecalhos;
  if (cab.size() < 4) cab.resize(4);
  if (cab[0] != tipo) cab[0] = tipo;
  // The automatic search's table keeps its own "SQN" and "% Lucros" for
  // stocks too: renaming them to money columns would mislabel its figures.
  if (DecimaisAtivo == 2 && tipo != "Ajuste") {
    Poe(cab[1], "R$");
    if (tipo == "Série") {
      Poe(cab[0], "Ativo");
      Poe(cab[3], "R$/Trade");
    } else {
      Poe(cab[3], "R$/#");
    }
  }
  if (tipo != "Série" && tipo != "Ano" && tipo != "Ano Mês" && tipo != "Ajuste") Poe(cab[3], chkPTab ? "%" : "Pts/#");
}

// The caller must know that the text is new to the table, as Escreve does by marking the classes
// it has seen. The key is not added to chaves.
void AcrescentaLinhaMLP(TabelaEstatMLP& tabela, std::string texto, double x, double y, double z, int marca,
                        int DecimaisAtivo) {
  LinhaTabelaMLP& linha = tabela.linhas.emplace_back();
  linha.chave.reserve(texto.size() + 1);
  linha.chave.push_back('A');
  // The key copies texto before the next line moves it away.
  linha.chave += texto;
  linha.texto = std::move(texto);
  linha.marcada = marca > 0;
  const int d = DecimaisAtivo;
  linha.celulas.reserve(3);
  AcrescentaFormatado(linha.celulas, x, d);
  AcrescentaArredondado(linha.celulas, y, d);
  AcrescentaFormatado(linha.celulas, z, d == 2 ? 2 : 1);
}

void FormataValorMLP(TabelaEstatMLP& tabela, const std::string& tipo, const std::string& texto, double x, double y,
                     double z, int marca, int DecimaisAtivo, bool chkPTab, const FigurasLinhaMLP& figuras) {
  LinhaTabelaMLP linha;
  // WINZ23 becomes key A23ZWIN and text 23.Z.WIN: with the year in front, the descending sort in
  // FechaTabelasMLP puts the higher years first.
  if (tipo == "Série" && Futuro(texto) && texto.size() >= 3) {
    tabela.ordenada = true;
    const size_t n = texto.size();
    const std::string ano = texto.substr(n >= 2 ? n - 2 : 0), letra = n >= 3 ? texto.substr(n - 3, 1) : "";
    linha.chave = "A" + ano + letra + texto.substr(0, 3);
    linha.texto = ano + "." + letra + "." + texto.substr(0, 3);
  } else {
    linha.chave = "A" + texto;
    linha.texto = texto;
  }
  const bool nova = !tabela.Tem(linha.chave);
  // The headings are set even when the row turns out to be a repeat and adds nothing.
  CabecalhosMLP(tabela, tipo, DecimaisAtivo, chkPTab);
  if (!nova) return;
  const int d = DecimaisAtivo;
  linha.marcada = marca > 0;
  linha.celulas.reserve(tipo == "Ajuste" ? 6 : 3);
  if (tipo == "Ajuste") {
    linha.celulas = {Formatado(x, 2), Arredondado(y, d), Formatado(z, 3), Formatado(figuras.PctAcertoMLP, 2),
                     Formatado(figuras.MaiorDrawDown, 1), Formatado(figuras.MaxMesesNegSeq, 0)};
  } else {
    linha.celulas = {Formatado(x, d), Arredondado(y, d), Formatado(z, d == 2 ? 2 : 1)};
  }
  // chaves grows just while it holds one key per row; once AcrescentaLinhaMLP has added a row the
  // sizes differ and no key is inserted. This must come before push_back, which changes the row
  // count and moves the key away.
  if (tabela.chaves.size() == tabela.linhas.size()) tabela.chaves.insert(linha.chave);
  tabela.linhas.push_back(std::move(linha));
}

void AdicionaLinhaSQN(TabelaEstatMLP& tabela, const EstadoMLP& estado, double ano, double soma, double qtd,
                      double media, double desvio, double sqn) {
  LinhaTabelaMLP linha;
  linha.texto = TextoNumero(ano);
  linha.chave = "A" + linha.texto;
  if (tabela.Tem(linha.chave)) return;
  const int d = estado.DecimaisAtivo, k = d == 2 ? 2 : 1;
  linha.celulas.assign(10, "");
  const double i = ano - 1900;
  // Years 1900 to 2100 map to 0 to 200, so 2023 reads index 123; a year outside that range, or
  // with a fraction, leaves the first five cells empty.
  if (i >= 0 && i <= 200 && i == std::floor(i)) {
    const auto j = static_cast<size_t>(i);
    const double C = estado.BaseQtd[j], S = estado.BaseSoma[j];
    linha.celulas[0] = Formatado(S, d);
    linha.celulas[1] = Arredondado(C, 0);
    // A base without trades leaves its mean empty instead of dividing by 0.
    if (C != 0) linha.celulas[2] = Formatado(S / C, k);
    linha.celulas[3] = Formatado(DesvioMLP(C, S, estado.BaseQuad[j]), k);
    linha.celulas[4] = Formatado(estado.BaseSQN[j], 1);
  }
  // The last five cells hold the figures passed in, in the same order as the stored base's five,
  // so the two can be compared.
  linha.celulas[5] = Formatado(soma, d);
  linha.celulas[6] = Arredondado(qtd, 0);
  linha.celulas[7] = Formatado(media, k);
  linha.celulas[8] = Formatado(desvio, k);
  linha.celulas[9] = Formatado(sqn, 1);
  if (tabela.chaves.size() == tabela.linhas.size()) tabela.chaves.insert(linha.chave);
  tabela.linhas.push_back(std::move(linha));
}

}  // namespace qv
