#pragma once

#include <string_view>

class BaseComponent;
class View;

// The first of the view's components with this componentId, or null.
BaseComponent* ComponentById(const View& view, std::string_view componentId);
