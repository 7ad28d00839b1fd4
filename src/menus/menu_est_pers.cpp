#include "menus/menu_est_pers.h"

#include "app/instancias.h"
#include "common/base64.h"
#include "common/listas.h"
#include "customstudy/editor/definicao_estudo.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/textos.h"
#include "platform/relogio.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qv {

namespace {

constexpr std::string_view kExtensao = ".esp";
constexpr std::string_view kCaminhoIndice = "|menu Estudos > Estudos Personalizados > ";

// File names of the folder in name order; nothing when it cannot be read.
std::vector<std::string> ArquivosDaPasta(const std::string& pasta) {
  std::vector<std::string> nomes;
  std::error_code erro;
  for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
    std::error_code e2;
    if (it->is_regular_file(e2)) nomes.push_back(it->path().filename().string());
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

std::string LegendaCategoria(std::string_view categoria) {
  std::string semPontos(AparaEspacos(categoria));
  std::erase(semPontos, '.');
  return "Categoria: " + semPontos;
}

}  // namespace

std::string PastaEstudosPers() { return CaminhoPrograma("Arquivos\\Layout"); }

std::string LegendaEstudoPers(const std::string& nome) { return ": " + nome; }

void ApagaCacheEstPers() {
  ApagaConfig(kAplicacao, ".ESP");
  ApagaConfig(kAplicacao, "execEstPers");
}

MenuEstPers MontaMenuEstPersDados(const Relogio& relogio, const std::string& pastaLayout,
                                  const std::string& chaveProgresso) {
  ApagaCacheEstPers();
  std::vector<std::string> lista;
  for (const std::string& arquivo : ArquivosDaPasta(pastaLayout)) {
    // Exact case: "X.ESP" is no study file.
    if (arquivo.size() < kExtensao.size() || !arquivo.ends_with(kExtensao)) continue;
    const std::string nome = arquivo.substr(0, arquivo.size() - kExtensao.size());
    std::string categoria = LeConfig(kAplicacao, "CategoriaEstPers", arquivo);
    if (categoria.empty()) categoria = "Pessoais";
    lista.push_back(categoria + ":" + nome);
  }
  ProgressoAbertura(relogio, chaveProgresso, "43");
  // Whole entries decide the order, letters compared without case.
  lista = OrdenaColecao(lista, true, 1).value_or(std::vector<std::string>{});
  ProgressoAbertura(relogio, chaveProgresso, "44");

  MenuEstPers menu;
  std::string anterior;
  bool primeira = true;
  for (const std::string& entrada : lista) {
    const size_t dois = entrada.find(':');
    const std::string categoria = entrada.substr(0, dois);
    const std::string nome = entrada.substr(dois + 1);
    if (primeira || categoria != anterior) {
      primeira = false;
      anterior = categoria;
      menu.categorias.push_back({LegendaCategoria(categoria), {}});
    }
    // Only seven sub-menus exist: later categories are cached, not listed.
    const size_t k = menu.categorias.size() + 2;
    if (k <= 9) {
      CategoriaEstPers& c = menu.categorias.back();
      const size_t i = c.estudos.size();
      menu.indice += nome;
      menu.indice += kCaminhoIndice;
      menu.indice += c.legenda;
      menu.indice += '|';
      menu.indice += std::to_string(100 * k + i);
      menu.indice += "\xC2\xA3";
      c.estudos.push_back(nome);
    }
    // A file larger than any study is not read, and nothing of it reaches
    // the settings store: the runner finds no stored copy, as for a study
    // that cannot be read.
    if (const auto bytes = LeBytesArquivoEsp(pastaLayout + "/" + nome + ".esp"))
      GravaConfig(kAplicacao, ".ESP", nome, DecodificaBase64(AnsiParaTexto(*bytes)));
  }
  if (menu.categorias.size() > 7) menu.categorias.resize(7);
  ProgressoAbertura(relogio, chaveProgresso, "44.B");
  return menu;
}

}  // namespace qv
