/*
 * Describes a material's fields to the schema and loads a material by name: its document is
 * fetched, palette variables in it are substituted, and only then are the fields read.
 */
#include "engine/graphics/meshes/material.h"

#include "engine/data/files.h"
#include "engine/data/schema.h"
#include "engine/data/variables.h"

namespace engine {

void Material::Describe(Schema<Material>& s) {
    s.Field("face", &Material::face);
    s.Field("edge", &Material::edge);
    s.Field("edgeLight", &Material::edgeLight);
    s.Field("edgeWidth", &Material::edgeWidth);
    s.Field("shading", &Material::shading);
    s.Field("additive", &Material::additive);
    s.Field("mark", &Material::mark);
}

Material Material::Load(const Node& name) {
    return Read<Material>(
        Variables::Palette().Substitute(Shared<DataFiles>().Document("materials/" + name.Text(), name)));
}

}  // namespace engine
