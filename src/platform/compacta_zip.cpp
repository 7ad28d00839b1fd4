/*
 * Adds a folder's contents to a zip archive in two stages: the tree is walked into a sorted list,
 * then the list is fed to libzip. Nothing is written before the final close, so each earlier
 * failure discards the handle and leaves the archive alone. The result carries either success with
 * the member names or an error text.
 */
#include "platform/compacta_zip.h"

#include "platform/zip_dinamico.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The text belongs to the archive handle, so it must be copied out before discard.
std::string ErroZip(zip_t* zip) {
  const char* texto = Zip().strerror(zip);
  return texto ? texto : "erro do zip";
}

}  // namespace

ResultadoCompacta AdicionaPastaAoZip(const std::string& arquivoZip, const std::string& pasta) {
  ResultadoCompacta r;
  std::error_code ec;
  // symlink_status does not follow links, so a link to a folder is refused as well.
  if (!fs::is_directory(fs::symlink_status(pasta, ec))) {
    r.erro = "pasta inexistente: " + pasta;
    return r;
  }

  // What to store, collected and sorted first so the archive's order does
  // not depend on the order the folder lists its entries.
  struct Item {
    std::string nome;
    fs::path caminho;
    bool pastaItem;
  };
  std::vector<Item> itens;
  const fs::path raiz(pasta);
  // Asked beforehand because fs::equivalent can report an error for a missing file, and an error
  // in ec ends the walk.
  const bool zipExiste = fs::exists(fs::symlink_status(arquivoZip, ec));
  for (fs::recursive_directory_iterator it(raiz, fs::directory_options::none, ec), fim; !ec && it != fim;
       it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    const bool ehPasta = fs::is_directory(st);
    if (!ehPasta && !fs::is_regular_file(st)) {
      if (fs::is_symlink(st)) it.disable_recursion_pending();
      continue;
    }
    if (!ehPasta && zipExiste && fs::equivalent(it->path(), arquivoZip, ec)) continue;
    // With raiz "docs", the file "docs/a/b.txt" is named "a/b.txt" and the folder "docs/a" becomes
    // "a/".
    std::string nome = it->path().lexically_relative(raiz).generic_string();
    if (nome.empty() || nome == ".") continue;
    if (ehPasta) nome += '/';
    itens.push_back({std::move(nome), it->path(), ehPasta});
  }
  // A walk that broke off midway fails the call, so a partial list is never stored.
  if (ec) {
    r.erro = "pasta ilegível: " + ec.message();
    return r;
  }
  std::sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) { return a.nome < b.nome; });

  if (!Zip().carregada) {
    r.erro = FalhaZip();
    return r;
  }
  int codigo = 0;
  zip_t* zip = Zip().open(arquivoZip.c_str(), ZIP_CREATE | ZIP_CHECKCONS, &codigo);
  if (!zip) {
    zip_error_t erro;
    Zip().error_init_with_code(&erro, codigo);
    r.erro = Zip().error_strerror(&erro);
    Zip().error_fini(&erro);
    return r;
  }
  for (const Item& item : itens) {
    if (item.pastaItem) {
      // dir_add fails on a name that already exists, so a folder already in the archive is only
      // looked up; it still counts in adicionados.
      if (Zip().name_locate(zip, item.nome.c_str(), 0) < 0 &&
          Zip().dir_add(zip, item.nome.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        r.erro = ErroZip(zip);
        Zip().discard(zip);
        return r;
      }
    } else {
      // Only names the file: libzip reads its contents during close, so the file must still be
      // there then.
      zip_source_t* fonte = Zip().source_file(zip, item.caminho.c_str(), 0, -1);
      if (!fonte || Zip().file_add(zip, item.nome.c_str(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        r.erro = ErroZip(zip);
        // file_add takes over the source only when it succeeds; after a failure it is still ours
        // to free.
        if (fonte) Zip().source_free(fonte);
        Zip().discard(zip);
        return r;
      }
    }
    r.adicionados.push_back(item.nome);
  }
  // libzip writes a temporary file beside the archive and renames it.
  if (Zip().close(zip) < 0) {
    // A failed close leaves the handle open, so it still has to be discarded; the names are
    // cleared because none was written.
    r.erro = ErroZip(zip);
    Zip().discard(zip);
    r.adicionados.clear();
    return r;
  }
  r.sucesso = true;
  return r;
}

}  // namespace qv
